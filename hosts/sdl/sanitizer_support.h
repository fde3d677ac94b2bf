// What the sanitizer builds need from the SDL host; nothing otherwise.
#pragma once

namespace host {

// SDL_Quit unloads the graphics libraries SDL brought in; what their globals
// held would then look leaked to LeakSanitizer. Keeping every loaded library
// mapped until exit leaves that memory reachable, as it is.
void KeepLoadedLibrariesMapped();

}  // namespace host
