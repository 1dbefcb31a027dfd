#pragma once
// A help file is a UTF-8 HTML document whose topics are top-level blocks
//   <div class="tema" id="N"> <h1>Title</h1> ... </div>
// one per context number N, with no <div> inside a topic. Links between
// topics of one file are <a href="#N">.
#include <map>
#include <string>

#include "Excepcion.h"

KESU_EXCEPCION(EFicheroAyuda, Exception);

struct TTemaAyuda {
  int FContexto = 0;
  std::string FTitulo;  // the text of the topic's <h1>, tags left out
  std::string FHtml;    // the whole <div> block of the topic
};

// The topics of a help document by context number. Raises EFicheroAyuda for a
// document without topics, a bad or repeated number, an unclosed or nested
// block, or a topic without a title.
std::map<int, TTemaAyuda> LeeTemasAyuda(const std::string& documento);
