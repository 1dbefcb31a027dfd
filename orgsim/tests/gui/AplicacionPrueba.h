#pragma once
// The one application object of the GUI test program, shared by its test files.
#include "AplicacionQt.h"
