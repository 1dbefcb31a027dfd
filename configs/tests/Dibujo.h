#pragma once
// Reads an organisation file back and checks that it is a sound drawing:
// numbering, port ends within the element's counts, orthogonal segments whose
// direction agrees with their ends, no segment through an element's box (but
// for a first point on its source's edge and a control stub reaching into its
// destination), and no two wires sharing a pixel unless they meet at a
// connection element.
#include <map>
#include <set>

#include "FicherosPrueba.h"

struct ElementoLeido {
  int numero, tipo, left, top, width, height, entradas, salidas, controles;
};
struct CableLeido {
  int numero, oe, op, oc, de, dp, dc, tipo;
};
struct SegmentoLeido {
  int cable, x1, y1, x2, y2, direccion, flecha;
};
struct Organizacion {
  std::vector<ElementoLeido> elementos;
  std::vector<CableLeido> cables;
  std::vector<SegmentoLeido> segmentos;
};

inline Organizacion LeeOrganizacion(const std::string& fichero) {
  Organizacion o;
  for (const auto& r : LeeRegistros(fichero, 408)) {
    switch (U8(r, 0)) {
      case 0:
        o.elementos.push_back({U8(r, 4), U8(r, 5), I32(r, 328), I32(r, 332), U16(r, 338), U16(r, 336), U8(r, 340),
                               U8(r, 341), U8(r, 342)});
        break;
      case 1:
        o.cables.push_back(
            {U8(r, 4), U8(r, 298), U8(r, 299), U8(r, 300), U8(r, 301), U8(r, 302), U8(r, 303), U8(r, 304)});
        break;
      case 2:
        o.segmentos.push_back({U8(r, 4), I32(r, 8), I32(r, 12), I32(r, 16), I32(r, 20), U8(r, 24), U8(r, 25)});
        break;
    }
  }
  return o;
}

inline void CompruebaDibujo(const Organizacion& o, const std::string& fichero) {
  SCOPED_TRACE(fichero);
  const int n = static_cast<int>(o.elementos.size());
  for (int k = 0; k < n; ++k) EXPECT_EQ(o.elementos[k].numero, k + 1);
  std::set<int> numeros;
  std::map<int, CableLeido> cables;
  for (const auto& c : o.cables) numeros.insert(c.numero), cables[c.numero] = c;
  EXPECT_EQ(numeros.size(), o.cables.size());
  EXPECT_EQ(*numeros.begin(), 1);
  EXPECT_EQ(*numeros.rbegin(), static_cast<int>(o.cables.size()));

  auto extremoValido = [&](int elem, int puerto, int clase) {
    if (elem < 1 || elem > n) return false;
    const auto& e = o.elementos[elem - 1];
    const int cuenta = clase == 0 ? e.entradas : clase == 1 ? e.salidas : clase == 2 ? e.controles : -1;
    return puerto >= 1 && puerto <= cuenta;
  };
  for (const auto& c : o.cables) {
    if (c.tipo == 0)
      EXPECT_TRUE(c.oe == 0 && c.op == 0 && c.oc == 1) << "constant wire " << c.numero;
    else
      EXPECT_TRUE(extremoValido(c.oe, c.op, c.oc)) << "source of wire " << c.numero;
    EXPECT_TRUE(extremoValido(c.de, c.dp, c.dc)) << "destination of wire " << c.numero;
  }

  std::map<std::pair<int, int>, std::set<int>> pixeles;
  for (const auto& s : o.segmentos) {
    const bool horizontal = s.y1 == s.y2 && s.x1 != s.x2;
    const bool vertical = s.x1 == s.x2 && s.y1 != s.y2;
    const int dir = horizontal ? (s.x2 > s.x1 ? 1 : 0) : (s.y2 > s.y1 ? 3 : 2);
    EXPECT_TRUE((horizontal || vertical) && dir == s.direccion)
        << "wire " << s.cable << " (" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
    EXPECT_TRUE(cables.count(s.cable)) << "segment of unknown wire " << s.cable;
    if (!horizontal && !vertical) continue;
    const int dx = (s.x2 > s.x1) - (s.x2 < s.x1), dy = (s.y2 > s.y1) - (s.y2 < s.y1);
    const auto& cable = cables[s.cable];
    auto dentro = [](const ElementoLeido& e, int x, int y) {
      return e.width > 0 && x >= e.left && x < e.left + e.width && y >= e.top && y < e.top + e.height;
    };
    // A control stub may reach into its destination's box, as far as it ends.
    const ElementoLeido* destinoControl = nullptr;
    if (cable.dc == 2 && cable.de >= 1 && cable.de <= n && dentro(o.elementos[cable.de - 1], s.x2, s.y2))
      destinoControl = &o.elementos[cable.de - 1];
    bool informado = false;
    for (int x = s.x1, y = s.y1;; x += dx, y += dy) {
      pixeles[{x, y}].insert(s.cable);
      if (x == s.x2 && y == s.y2) break;  // the end may touch the destination's box
      for (const auto& e : o.elementos) {
        if (&e == destinoControl) continue;
        // The first point may lie on the source's own edge.
        const bool borde = x == s.x1 && y == s.y1 && e.numero == cable.oe &&
                           (x == e.left || y == e.top || x == e.left + e.width - 1 || y == e.top + e.height - 1);
        if (!informado && !borde && dentro(e, x, y)) {
          ADD_FAILURE() << "wire " << s.cable << " crosses the box of element " << e.numero << " at (" << x << "," << y
                        << ")";
          informado = true;
        }
      }
    }
  }
  // Wires may share a pixel only at the connection element they all meet at.
  for (const auto& [p, ws] : pixeles) {
    if (ws.size() < 2) continue;
    std::set<int> comunes;
    bool primero = true;
    for (int w : ws) {
      std::set<int> conexiones;
      for (int e : {cables[w].oe, cables[w].de})
        if (e >= 1 && e <= n && o.elementos[e - 1].tipo == 7) conexiones.insert(e);
      if (primero)
        comunes = conexiones, primero = false;
      else {
        std::set<int> ambos;
        for (int e : conexiones)
          if (comunes.count(e)) ambos.insert(e);
        comunes = ambos;
      }
    }
    EXPECT_FALSE(comunes.empty()) << "wires meet at (" << p.first << "," << p.second << ") without a connection";
  }
}
