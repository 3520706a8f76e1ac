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

// SDL unloads its drivers before leaks are counted, and what their statics still held would then look leaked.
extern "C" int dlclose(void*) noexcept { return 0; }
