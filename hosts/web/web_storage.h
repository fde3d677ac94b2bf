// What the page keeps between visits (the journals of play): the browser's
// IndexedDB, through Emscripten's IDBFS mounted at a directory of the
// page's file system; and the wait for the data files the page loads while
// the title shows.
#pragma once

namespace host {

// Mounts the browser's storage at `dir` and reads what it holds (the
// program waits for it). False where the browser keeps nothing there (a
// private window may refuse IndexedDB): the directory is then only in
// memory, kept for this visit.
bool OpenBrowserStorage(const char* dir);
// Saves what changed there, in the background: a save asked for while one
// runs follows it.
void SaveBrowserStorage();
// Returns once every data file is in the file system.
void AwaitDataOnPage();

}  // namespace host
