#pragma once
// Free text and number routines. Positions are 1-based unless said otherwise.
#include <cstdint>
#include <string>

// Text cutting
std::string Izquierda(const std::string& texto, int n);
std::string Derecha(const std::string& texto, int n);
std::string SiguienteCampo(const std::string& texto, int& posicion, char delimitador);
std::string QuitaExtension(const std::string& fichero);

// Character and text tests (true for the empty text)
bool EsDigitoHexa(char c);
bool EsDigitoDecimal(char c);
bool EsBlanco(const std::string& texto);
bool EsBinario(const std::string& texto);
bool EsDecimal(const std::string& texto);

// Conversions; ValorHexa raises EConvertError
int ValorHexa(char c);
std::string HexaDerecha(uint32_t valor, int n);
uint32_t BinarioAEntero(const std::string& texto);
int32_t TextoAEntero(const std::string& texto);
int ValidaNumero(const std::string& texto, int32_t minimo, int32_t maximo);

// Bytes in DLX order (most significant first)
void EnteroABytes(uint32_t valor, uint8_t& b0, uint8_t& b1, uint8_t& b2, uint8_t& b3);
uint32_t BytesAEntero(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
uint16_t BytesAMediaPalabra(uint8_t alto, uint8_t bajo);

// The class library's integer conversions: decimal with an optional sign, or
// hexadecimal after "$" or "0x" (up to 32 bits). Raise EConvertError.
int32_t StrToInt(const std::string& texto);
// Hexadecimal digits only (no prefix), up to 8 of them. Raises EConvertError.
uint32_t HexaAEntero(const std::string& digitos);
// printf-style formatting into a std::string.
std::string Formato(const char* formato, ...) __attribute__((format(printf, 1, 2)));
// "0x" and 8 upper-case hexadecimal digits, as addresses are written in messages.
std::string DireccionHexa(uint32_t valor);
std::string MayusculasAscii(std::string texto);
