#pragma once
// The browser engine draws its pages in OpenGL contexts that share their textures with one
// context of the whole application. Qt can make that context as the application starts
// (Qt::AA_ShareOpenGLContexts), but making any OpenGL context loads the whole driver stack
// (on Mesa the software rasteriser and LLVM, about 60 MB), which a user who never opens the
// preview would carry for nothing. It is made here instead, the first time it is needed.

namespace ostinel {

// Makes the application's shared OpenGL context unless there is one. Must run before the
// browser's library is loaded: the engine reads that context's format as it starts.
void prepareBrowserGraphics();

} // namespace ostinel
