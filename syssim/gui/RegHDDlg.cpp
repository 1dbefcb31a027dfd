/*
 * Shows the disk controller's registers and internal state as texts. The constructor creates the
 * fields and notes and hands them in two groups to MarcoDialogo; Carga then copies a ready-made
 * set of texts into them. The dialog doesn't query the controller, so it keeps showing the last
 * texts given to Carga until the next call.
 */
#include "RegHDDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "ContextosAyuda.h"
#include "GrupoDialogo.h"
#include "PiezasDialogo.h"

using namespace PiezasDialogo;

TRegHDDlg::TRegHDDlg(QWidget* padre) : QDialog(padre) {
  setObjectName("RegHDDlg");
  m_efSector = CampoLectura("m_efSector");
  m_efCilindro = CampoLectura("m_efCilindro");
  m_efCabeza = CampoLectura("m_efCabeza");
  m_efEstado = CampoLectura("m_efEstado");
  m_efDatos = CampoLectura("m_efDatos");
  // Only the registers get a note for their address; the three state fields have none.
  m_laSector = NotaDialogo("m_laSector");
  m_laCilindro = NotaDialogo("m_laCilindro");
  m_laCabeza = NotaDialogo("m_laCabeza");
  m_laEstado = NotaDialogo("m_laEstado");
  m_laDatos = NotaDialogo("m_laDatos");
  m_efLatencia = CampoLectura("m_efLatencia");
  m_efPosicionamiento = CampoLectura("m_efPosicionamiento");
  m_efTransferencia = CampoLectura("m_efTransferencia");
  // The groups' layouts make the fields and notes children of the dialog's boxes, so they are
  // deleted with the dialog. The help button opens the same topic as the disk map.
  MarcoDialogo(this, "Controlador de Disco Duro",
               {GrupoDialogo("Registros internos", {{"Registro Sector", m_efSector, m_laSector},
                                                    {"Registro Cilintro", m_efCilindro, m_laCilindro},
                                                    {"Registro Cabeza", m_efCabeza, m_laCabeza},
                                                    {"Registro Estado", m_efEstado, m_laEstado},
                                                    {"Registros de datos", m_efDatos, m_laDatos}}),
                GrupoDialogo("Estado interno del controlador", {{"Latencia", m_efLatencia},
                                                                {"Posicionamiento", m_efPosicionamiento},
                                                                {"Transferencia", m_efTransferencia}})},
               TemaAyuda::MapaDisco);
}

// Each call overwrites all thirteen texts, so nothing of an earlier state remains.
void TRegHDDlg::Carga(const TDatosRegHDDlg& d) {
  m_efSector->setText(Q(d.Sector));
  m_efCilindro->setText(Q(d.Cilindro));
  m_efCabeza->setText(Q(d.Cabeza));
  m_efEstado->setText(Q(d.Estado));
  m_efDatos->setText(Q(d.Datos));
  // The addresses come with the data and are not known when the dialog is built, so the notes stay
  // blank until the first call.
  m_laSector->setText(Q(d.DirSector));
  m_laCilindro->setText(Q(d.DirCilindro));
  m_laCabeza->setText(Q(d.DirCabeza));
  m_laEstado->setText(Q(d.DirEstado));
  m_laDatos->setText(Q(d.DirDatos));
  m_efLatencia->setText(Q(d.Latencia));
  m_efPosicionamiento->setText(Q(d.Posicionamiento));
  m_efTransferencia->setText(Q(d.Transferencia));
}
