#pragma once
// Sanitizer defaults for the test binaries (read only when built with the sanitizers),
// included by the one file of a binary that holds its main(): a static library's object
// holding only them would never be linked in.
// Chromium, inside Qt WebEngine, frees some objects through a base of another size on
// purpose; that is not ours to fix. Leaks inside system libraries are not ours either.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0:detect_leaks=1";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libQt6WebEngineCore\nleak:libxcb\n"
           "leak:libX11\nleak:libglib\nleak:libEGL\nleak:libGLX\nleak:libgobject\n"
           "leak:libwayland-client\nleak:libQt6WaylandClient\nleak:libQt6DBus\n";
}
