#pragma once
// What every configuration generator shares: the record writers, the port-point
// rules of the drawings and the three file operations, which walk the
// generator's tables in order.
#include <memory>
#include <string>

#include "Fichero.h"
#include "TablasConfiguracion.h"

class TCreaFich {
public:
  explicit TCreaFich(const TTablasConfiguracion& tablas) : FTablas(tablas) {}
  virtual ~TCreaFich() = default;

  // Each name is a file name without directory; FDirDatos of Entorno is prepended.
  void CreaFicheroRD(const std::string& nombre);
  void CreaFicheroUC(const std::string& nombre);
  void CreaFicheroAni(const std::string& nombre);

  // The routing points of the drawing, from port points of the element boxes.
  virtual void CalculaPuntos() = 0;

  // Port points on the sides of the box (Left, Top, Width, Height): port i of n.
  // PuertoVertical takes the top edge, or the bottom edge for a bottom port.
  static TPunto PuertoIzquierdo(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t i, int32_t n);
  static TPunto PuertoDerecho(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t i, int32_t n);
  static TPunto PuertoVertical(int32_t Left, int32_t Top, int32_t Width, int32_t Height, int32_t i, int32_t n);
  // The same on the box of a table row.
  static TPunto PuertoIzquierdo(const TDatosElemento& e, int32_t i, int32_t n);
  static TPunto PuertoDerecho(const TDatosElemento& e, int32_t i, int32_t n);

protected:
  void EscribeElemento(const TDatosElemento& e);
  void EscribeCable(const TDatosCable& c);
  void EscribeSegmento(const TDatosSegmento& s);
  void EscribeAnimacion(const TDatosAnimacion& a);

  // Open only while one of the three file operations runs.
  std::unique_ptr<TFOrg> FFichOrg;
  std::unique_ptr<TFAni> FFichAni;

private:
  void CreaFicheroOrg(const std::string& nombre, std::span<const TDatosElemento> elementos,
                      std::span<const TDatosCable> cables, std::span<const TDatosSegmento> segmentos);

  TTablasConfiguracion FTablas;
};
