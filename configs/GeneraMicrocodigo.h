#pragma once
// The built-in decode table and microprogram of either cycle as a
// microprogram text file (".mcd"), with comments that explain the fields:
// the starting point a user extends and names in the processor dialog.
#include <string>

// Each writes its text to the file of that name, replacing it: Latin-1
// lines, each followed by CR LF. A file that cannot be created, written or
// closed raises EInOutError; what was written stays.
void GeneraMicrocodigoCicloCorto(const std::string& fichero);
void GeneraMicrocodigoCicloLargo(const std::string& fichero);
