// The shared library vorta_core: the embedded server, the data-access layer and the global routines
// in one copy for the host, the module and the widget layer. Their code comes whole from their static
// libraries (see CMakeLists.txt); this file only gives the library a source of its own.
