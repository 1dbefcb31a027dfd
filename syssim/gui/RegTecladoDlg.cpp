/*
 * Builds the keyboard controller's dialog: three registers, each with its value and a note for its
 * address, and a second group with the latency and the cycles left. The constructor lays the
 * fields out and then calls Carga with starting values, so first display and later loads take the
 * same path. The strings arrive ready formatted.
 */
#include "RegTecladoDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ContextosAyuda.h"
#include "GrupoDialogo.h"
#include "PiezasDialogo.h"

using namespace PiezasDialogo;

TRegTecladoDlg::TRegTecladoDlg(QWidget* padre) : QDialog(padre) {
  setObjectName("RegTecladoDlg");
  m_efDatos = CampoLectura("m_efDatos");
  m_efEstado = CampoLectura("m_efEstado");
  m_efControl = CampoLectura("m_efControl");
  m_laDatos = NotaDialogo("m_laDatos");
  m_laEstado = NotaDialogo("m_laEstado");
  m_laControl = NotaDialogo("m_laControl");
  m_efLatencia = CampoLectura("m_efLatencia");
  m_efCiclosRestantes = CampoLectura("m_efCiclosRestantes");
  // The fields must exist before this call, because the groups take the pointers by value. A row
  // with a third element gets the note beside its field.
  MarcoDialogo(this, "Controlador de teclado",
               {GrupoDialogo("Registros internos", {{"Registro de datos", m_efDatos, m_laDatos},
                                                    {"Registro de estado", m_efEstado, m_laEstado},
                                                    {"Registro de control", m_efControl, m_laControl}}),
                GrupoDialogo("Estado interno del controlador",
                             {{"Latencia en ciclos ", m_efLatencia}, {"Ciclos restantes", m_efCiclosRestantes}})},
               TemaAyuda::ControladorTeclado);
  // The values are given by position, so their order has to follow the members of the struct.
  Carga(TDatosRegTecladoDlg{"0x00", "0x00", "0x00", "", "", "", "0", "0"});
}

void TRegTecladoDlg::Carga(const TDatosRegTecladoDlg& d) {
  m_efDatos->setText(Q(d.Datos));
  m_efEstado->setText(Q(d.Estado));
  m_efControl->setText(Q(d.Control));
  m_laDatos->setText(Q(d.DirDatos));
  m_laEstado->setText(Q(d.DirEstado));
  m_laControl->setText(Q(d.DirControl));
  m_efLatencia->setText(Q(d.Latencia));
  m_efCiclosRestantes->setText(Q(d.CiclosRestantes));
}
