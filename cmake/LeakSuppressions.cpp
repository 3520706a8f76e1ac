// What the system's libraries keep until the process ends. Linked only beside the leak sanitizer.

extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libEGL_mesa\n"
         "leak:libGLX_mesa\n"
         "leak:_dri.so\n"
         "leak:libX11\n"
         "leak:libdbus\n"
         "leak:libasound\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// SDL unloads the graphics driver before leaks are counted, and a library that is gone has no name to suppress.
extern "C" int dlclose(void*) noexcept { return 0; }
