#pragma once
// Lookups of the instruction table by mnemonic, for the scanner and the encoder.
#include <string>

// 1-based index of the entry whose mnemonic is the name in lower case; -1 when none.
int IndiceMnemonico(const std::string& nombre);
// Format class of the entry with that 1-based index; FormatoInstruccion::Ninguno outside the table.
int FormatoMnemonico(int indice);
// Index of the immediate form of a register-register entry, chosen by its
// function code; the index itself when it has none.
int IndiceFormaInmediata(int indice);
