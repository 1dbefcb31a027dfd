#pragma once
// Builds the bytes of ".kes" program files for tests, field by field and
// independently of the reader, and remembers which bytes hold structure (the
// ones a reader must check) as opposed to free contents.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

class ConstructorKES {
public:
  struct Simbolo {
    std::string nombre, salida;  // Latin-1 bytes
    int32_t valor;
    uint16_t flags;
    int32_t fichero = 0, aux1 = 0, aux2 = 0;
    uint8_t largoNombre = 0xFF;  // length byte as written; 0xFF: the name's length
  };
  struct Bloque {
    int32_t inicio, fin;
    uint8_t tipo;
    std::vector<uint32_t> palabras;  // code: word k holds addresses inicio + 4k ..
    std::vector<uint8_t> bytes;      // data and stack: byte k at inicio + k
  };

  uint8_t version = 1;
  uint32_t entrada = 0;
  uint8_t subdlx = 0, pila = 0;
  std::vector<std::string> fuentes{"prog.s"};
  std::vector<Simbolo> simbolos;
  std::vector<Bloque> bloques;
  bool conCola = true;

  ConstructorKES& Codigo(int32_t inicio, std::vector<uint32_t> palabras) {
    int32_t fin = inicio + 4 * static_cast<int32_t>(palabras.size());
    bloques.push_back({inicio, fin, 0, std::move(palabras), {}});
    return *this;
  }
  ConstructorKES& Datos(int32_t inicio, std::vector<uint8_t> bytes, uint8_t tipo = 1) {
    int32_t fin = inicio + static_cast<int32_t>(bytes.size());
    bloques.push_back({inicio, fin, tipo, {}, std::move(bytes)});
    return *this;
  }
  ConstructorKES& Sim(std::string nombre, int32_t valor, uint16_t flags) {
    simbolos.push_back({nombre, nombre, valor, flags});
    return *this;
  }

  std::vector<uint8_t> Bytes() {
    b.clear();
    estructura.clear();
    campos.clear();
    Magia(true);
    U8(version, true);
    Ceros(3);
    U32(entrada, false);
    U8(subdlx, false);
    U8(pila, false);
    Ceros(2);
    inicioFuentes = b.size();
    U32(static_cast<uint32_t>(fuentes.size()), true);
    for (const auto& f : fuentes) {
      U32(static_cast<uint32_t>(f.size()), true);
      Texto(f);
    }
    inicioSimbolos = b.size();
    Magia(true);
    U32(static_cast<uint32_t>(simbolos.size()), true);
    for (const auto& s : simbolos) {
      Corta(s.nombre, s.largoNombre);
      Corta(s.salida, 0xFF);
      Ceros(2);
      U32(static_cast<uint32_t>(s.valor), false);
      U16(s.flags);
      Ceros(2);
      U32(static_cast<uint32_t>(s.fichero), false);
      U32(static_cast<uint32_t>(s.aux1), false);
      U32(static_cast<uint32_t>(s.aux2), false);
    }
    inicioMemoria = b.size();
    Magia(true);
    U32(static_cast<uint32_t>(bloques.size()), true);
    bloquesEn.clear();
    for (const auto& k : bloques) {
      bloquesEn.push_back(b.size());
      U32(static_cast<uint32_t>(k.inicio), true);
      U32(static_cast<uint32_t>(k.fin), true);
      U8(k.tipo, true);
      Ceros(3);
      uint32_t numero = static_cast<uint32_t>(k.fin - k.inicio + 1);
      U8(k.tipo == 0 ? 'M' : 'V', true);
      U8(k.tipo == 0 ? 'E' : 'B', true);
      Ceros(2);
      U32(static_cast<uint32_t>(k.inicio), true);
      U32(static_cast<uint32_t>(k.fin), true);
      U32(numero, true);
      for (uint32_t j = 0; j < numero; ++j) {
        if (k.tipo == 0) {
          size_t w = j / 4;
          U32(w < k.palabras.size() ? k.palabras[w] : 0, false);
        } else {
          U8(j < k.bytes.size() ? k.bytes[j] : 0, false);
        }
      }
    }
    inicioCola = b.size();
    if (conCola) Magia(true);
    return b;
  }

  // Where the sections of the last Bytes() begin; bloquesEn[k] is the offset of
  // block k's descriptor (its vector header follows 12 bytes later).
  size_t inicioFuentes = 0, inicioSimbolos = 0, inicioMemoria = 0, inicioCola = 0;
  std::vector<size_t> bloquesEn;
  // The memory section alone.
  std::vector<uint8_t> Memoria() {
    Bytes();
    return std::vector<uint8_t>(b.begin() + static_cast<long>(inicioMemoria),
                                b.begin() + static_cast<long>(inicioCola));
  }

  // Offsets of the structural bytes of the last Bytes().
  const std::vector<size_t>& Estructura() const { return estructura; }
  // Offsets of the structural 4-byte fields (counts, lengths, bounds, magics).
  const std::vector<size_t>& Campos() const { return campos; }

  std::string Guarda(const std::string& ruta) { return Escribe(ruta, Bytes()); }

  static std::string Escribe(const std::string& ruta, const std::vector<uint8_t>& bytes) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return ruta;
  }

private:
  void Marca(size_t n, bool estructural) {
    if (estructural)
      for (size_t k = b.size() - n; k < b.size(); ++k) estructura.push_back(k);
  }
  void U8(uint8_t v, bool e) {
    b.push_back(v);
    Marca(1, e);
  }
  void U16(uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v, bool e) {
    if (e) campos.push_back(b.size());
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(v >> (8 * k)));
    Marca(4, e);
  }
  void Ceros(size_t n) { b.insert(b.end(), n, 0); }
  void Texto(const std::string& t) { b.insert(b.end(), t.begin(), t.end()); }
  void Magia(bool e) {
    if (e) campos.push_back(b.size());
    Texto("KESU");
    Marca(4, e);
  }
  // A short string of capacity 30; the bytes after the characters are 0xEE.
  void Corta(const std::string& t, uint8_t largo) {
    std::string s = t.substr(0, 30);
    b.push_back(largo == 0xFF ? static_cast<uint8_t>(s.size()) : largo);
    Texto(s);
    b.insert(b.end(), 30 - s.size(), 0xEE);
  }

  std::vector<uint8_t> b;
  std::vector<size_t> estructura;
  std::vector<size_t> campos;
};

// A file in a fresh temporary folder, removed with the object.
class FicheroTemporal {
public:
  explicit FicheroTemporal(const std::string& nombre = "prog.kes") {
    static int cuenta = 0;
    carpeta = std::filesystem::temp_directory_path() /
              ("kesu-test-" + std::to_string(::getpid()) + "-" + std::to_string(++cuenta));
    std::filesystem::create_directories(carpeta);
    ruta = (carpeta / nombre).string();
  }
  ~FicheroTemporal() {
    std::error_code e;
    std::filesystem::remove_all(carpeta, e);
  }
  std::filesystem::path carpeta;
  std::string ruta;
};
