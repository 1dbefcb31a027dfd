/*
 * Splits a help document into topics with plain text searches rather than an HTML parser: each
 * pass of one loop checks a block, copies it into the map and resumes at its end, and the first
 * malformed block raises an exception, so no partial map is returned.
 */
#include "TemasAyuda.h"

namespace {

const std::string kInicio = "<div class=\"tema\" id=\"";

std::string SinEtiquetas(const std::string& html) {
  std::string texto;
  bool dentro = false;
  for (char c : html) {
    if (c == '<')
      dentro = true;
    else if (c == '>')
      dentro = false;
    else if (!dentro)
      texto += c;
  }
  return texto;
}

}  // namespace

std::map<int, TTemaAyuda> LeeTemasAyuda(const std::string& documento) {
  std::map<int, TTemaAyuda> temas;
  size_t pos = documento.find(kInicio);
  while (pos != std::string::npos) {
    size_t p = pos + kInicio.size();
    int contexto = 0;
    size_t digitos = 0;
    // Nine digits at most keep the number within int; a tenth stays unread, so the check after the
    // loop fails and raises.
    while (p < documento.size() && documento[p] >= '0' && documento[p] <= '9' && digitos < 9) {
      contexto = contexto * 10 + (documento[p] - '0');
      ++p;
      ++digitos;
    }
    if (digitos == 0 || documento.compare(p, 2, "\">") != 0)
      throw EFicheroAyuda("Numero de tema no valido en la posicion " + std::to_string(pos));
    const size_t cuerpo = p + 2;
    const size_t fin = documento.find("</div>", cuerpo);
    if (fin == std::string::npos) throw EFicheroAyuda("Tema " + std::to_string(contexto) + " sin cerrar");
    // An inner block would end the topic at the wrong closing tag, so it is refused before any
    // text is cut.
    const size_t otro = documento.find("<div", cuerpo);
    if (otro != std::string::npos && otro < fin)
      throw EFicheroAyuda("Bloque dentro del tema " + std::to_string(contexto));
    // Both searches can run past this topic; the test against fin keeps a later heading from
    // becoming its title.
    const size_t h1 = documento.find("<h1>", cuerpo);
    const size_t h1fin = documento.find("</h1>", cuerpo);
    if (h1 == std::string::npos || h1fin == std::string::npos || h1fin > fin || h1 > h1fin)
      throw EFicheroAyuda("Tema " + std::to_string(contexto) + " sin titulo");
    TTemaAyuda tema;
    tema.FContexto = contexto;
    tema.FTitulo = SinEtiquetas(documento.substr(h1 + 4, h1fin - h1 - 4));
    tema.FHtml = documento.substr(pos, fin + 6 - pos);
    if (tema.FTitulo.empty()) throw EFicheroAyuda("Tema " + std::to_string(contexto) + " sin titulo");
    if (!temas.emplace(contexto, std::move(tema)).second)
      throw EFicheroAyuda("Tema " + std::to_string(contexto) + " repetido");
    pos = documento.find(kInicio, fin);
  }
  if (temas.empty()) throw EFicheroAyuda("El fichero no tiene temas");
  return temas;
}
