// Keeps the main program library non-empty before its areas exist.
