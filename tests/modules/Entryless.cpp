// A library that is no module of this app: it lacks the entry point.
[[gnu::visibility("default")]] int entrylessAnswer() { return 42; }
