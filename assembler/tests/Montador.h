#pragma once
// Test stand-in for the grammar: each source is a function that calls the
// parser's actions in the order the grammar's rules would.
#include <functional>
#include <string>
#include <vector>

#include "Mnemonicos.h"
#include "Parser.h"

using Fuente = std::function<void(TParser&)>;

class Montador : public TParser {
public:
  explicit Montador(std::vector<Fuente> fuentes) : FFuentes(std::move(fuentes)) {}

  int yyparse() override {
    FFuentes.at(static_cast<size_t>(FIndiceFichero))(*this);
    return 0;
  }

  // Pass 1 of every source, the steps between the passes and pass 2, as the
  // driver runs them; false at the first step that fails.
  bool Monta(int32_t memoria = 65536) {
    FijaTamMemoria(memoria);
    PredefineSimbolos();
    IniciaPasada(1);
    for (size_t i = 0; i < FFuentes.size(); ++i) {
      SeleccionaFuente(static_cast<int32_t>(i), "f" + std::to_string(i) + ".s");
      if (yyparse() != 0 || FErrores > 0) return false;
      ResuelveReferencias();
    }
    bool ok = !CompruebaNoDefinidos() && PreparaSegundaPasada();
    if (ok) {
      IniciaPasada(2);
      for (size_t i = 0; i < FFuentes.size() && ok; ++i) {
        SeleccionaFuente(static_cast<int32_t>(i), "f" + std::to_string(i) + ".s");
        ok = yyparse() == 0 && FErrores == 0;
      }
    }
    AvisosFinales();
    return ok;
  }

  // The diagnostics without their echo lines and without "file:line, ".
  std::vector<std::string> Diagnosticos() const {
    std::vector<std::string> r;
    for (const auto& m : FMensajes) {
      if (m.rfind("-----> ", 0) == 0) continue;
      size_t p = m.find(", Error: ");
      if (p == std::string::npos) p = m.find(", Aviso: ");
      r.push_back(p == std::string::npos ? m : m.substr(p + 2));
    }
    return r;
  }

  const TMElem* Bloque(int32_t a) const {
    for (const auto& b : FImagen.FBloques)
      if (b->FInicio <= a && a < b->FFin) return b.get();
    return nullptr;
  }
  uint32_t Palabra(int32_t a) const {
    const TMElem* b = Bloque(a);
    return b && b->Palabras() ? b->Palabras()->LeePalabra(a) : 0xDEADBEEF;
  }
  int Byte(int32_t a) const {
    const TMElem* b = Bloque(a);
    return b && b->Bytes() ? b->Bytes()->LeeByte(a) : -1;
  }
  int32_t Valor(const std::string& clave) const {
    TSimbolo* s = Busca(clave);
    return s ? s->FValor : -12345;
  }

  std::vector<Fuente> FFuentes;
};

inline int I(const char* mnemonico) { return IndiceMnemonico(mnemonico); }

// A line "etiqueta: sentencia": the label is scanned first, defined last.
inline void ConEtiqueta(TParser& p, const std::string& etiqueta, const std::function<void()>& sentencia = {}) {
  p.EtiquetaLeida(etiqueta);
  if (sentencia) sentencia();
  p.DefineEtiqueta(etiqueta);
}

inline void Datos(TParser& p, void (TParser::*directiva)(), std::initializer_list<int32_t> valores) {
  p.InicioLista();
  for (int32_t v : valores) p.AnadeValor(v);
  (p.*directiva)();
}
