/*
 * Ties a directory of Emscripten's in-memory file system to IndexedDB, and lets the program wait
 * for that and for the page's data.
 */
#include "hosts/web/web_storage.h"

#include <emscripten.h>

namespace host {
namespace {

// clang-format off
EM_ASYNC_JS(int, bourse_open_storage, (const char* dir), {
  const path = UTF8ToString(dir);
  try {
    // The mount needs an existing directory; an exception from either step gives 0, before
    // anything is loaded.
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    return 0;
  }
  return await new Promise((resolve) => FS.syncfs(true, (error) => resolve(error ? 0 : 1)));
});
EM_JS(void, bourse_save_storage, (), {
  Bourse.saveStorage();
});
EM_ASYNC_JS(void, bourse_await_data, (), {
  await Bourse.dataIn;
});
// clang-format on

}  // namespace

bool OpenBrowserStorage(const char* dir) {
  return bourse_open_storage(dir) != 0;
}

void SaveBrowserStorage() {
  bourse_save_storage();
}

void AwaitDataOnPage() {
  bourse_await_data();
}

}  // namespace host
