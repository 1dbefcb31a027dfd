/*
 * Holds the single global state object and resets it by assignment.
 */
#include "Entorno.h"

TEntorno Entorno;

void ReiniciaEntorno() { Entorno = TEntorno{}; }
