#pragma once
// The picture library libkesudib.so: pictures of our own, as PNG bytes, by
// name. The program loads it at run time (platform/Imagenes.h); this is the
// one function it exports.
#ifdef __cplusplus
extern "C" {
#endif

// Finds the picture called `nombre` (a NUL-terminated name of
// kesudib/NombresImagenes.h). On success stores in *datos a pointer to its PNG
// bytes, which live as long as the library stays loaded, and in *tam their
// count, and returns 1. An unknown or null name returns 0 and leaves *datos
// and *tam untouched.
int kesudib_imagen(const char* nombre, const unsigned char** datos, unsigned* tam);

#ifdef __cplusplus
}
#endif
