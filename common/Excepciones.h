#pragma once
#include "Excepcion.h"

// A fault of the user's program or input: the cycle stops the run (reason 3).
KESU_EXCEPCION(EFalloUsuario, Exception);
// An internal fault; the message names the failing operation.
KESU_EXCEPCION(EFalloInterno, Exception);
// Faulty organisation configuration files.
KESU_EXCEPCION(EFalloEO, Exception);
// The system-level CPU reached the end of the user's program.
KESU_EXCEPCION(EFinalProgramaDLXint, Exception);
