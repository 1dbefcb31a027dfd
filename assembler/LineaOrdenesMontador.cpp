/*
 * Turns the command line into a LineaOrdenesMontador and runs the batch assembly with it. Analiza
 * walks the arguments and overwrites the defaults, AnalizaOUso adds the usage line on failure, and
 * MontajePorLotes maps the outcome to an exit code without calling EjecutaParser when the line is
 * bad.
 */
#include "LineaOrdenesMontador.h"

#include <cstdio>

#include "Excepciones.h"
#include "ParserDLX.h"
#include "Utilidades.h"

namespace {

std::string Minusculas(std::string t) {
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

// A decimal number of bytes; false when the text is not one.
bool Decimal(const std::string& texto, int32_t& valor) {
  if (!EsDecimal(texto)) return false;
  // Digits alone do not ensure that the value converts, so an exception from StrToInt also counts
  // as not a number.
  try {
    valor = StrToInt(texto);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool LineaOrdenesMontador::Analiza(const std::vector<std::string>& a) {
  size_t i = 0;
  while (i < a.size()) {
    std::string opcion = Minusculas(a[i++]);
    // Sources are appended, so a repeated "-in" adds to the list. An empty argument is taken as a
    // source, and is tested before its first character is read.
    if (opcion == "-in") {
      while (i < a.size() && (a[i].empty() || a[i][0] != '-')) FFuentes.push_back(a[i++]);
      continue;
    }
    if (i >= a.size()) return false;
    // The value is taken as it stands, even when it begins with "-".
    const std::string& valor = a[i++];
    if (opcion == "-out") {
      FSalida = valor;
    } else if (opcion == "-dirtmp") {
      FDirTemporal = valor;
    } else if (opcion == "-mem") {
      if (!Decimal(valor, FTamMemoria)) return false;
    } else if (opcion == "-stacksize") {
      if (!Decimal(valor, FTamPila)) return false;
    } else {
      return false;
    }
  }
  return true;
}

const char* const UsoMontador =
    "Uso: montador -in fuente.s ... [-out programa.kes] [-dirtmp dir] [-mem bytes] [-stacksize bytes]";

bool LineaOrdenesMontador::AnalizaOUso(const std::vector<std::string>& argumentos) {
  if (Analiza(argumentos)) return true;
  std::fprintf(stderr, "%s\n", UsoMontador);
  std::fflush(stderr);
  return false;
}

int MontajePorLotes(const std::vector<std::string>& argumentos, IVisorIncidencias& visor) {
  LineaOrdenesMontador linea;
  if (!linea.AnalizaOUso(argumentos)) return CodigoSalida::LineaIncorrecta;
  return EjecutaParser(visor, linea.FDirTemporal, linea.FFuentes, linea.FSalida, linea.FTamMemoria, linea.FTamPila)
             ? CodigoSalida::Correcto
             : CodigoSalida::ErroresMontaje;
}
