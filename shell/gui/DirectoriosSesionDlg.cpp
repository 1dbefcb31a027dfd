/*
 * Edits five directory paths as rows of text. The constructor pairs each line edit with a search
 * button, Rellena and Textos copy all rows to and from a TDirectoriosSesion, and accept() closes
 * only if AceptaDirectorios finds no wrong row. The row number links everything, so the table in
 * the constructor, Filas and TDirectoriosSesion must keep the same order.
 */
#include "DirectoriosSesionDlg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "BuscaDirDlg.h"
#include "Guardia.h"
#include "PiezasDialogo.h"

using namespace PiezasDialogo;

TDirectoriosSesionDlg::TDirectoriosSesionDlg(QWidget* propietario) : QDialog(propietario) {
  setObjectName("DirectoriosSesionDlg");
  // The buttons read this member when they are clicked, so one assigned after construction takes
  // effect. An empty string means cancelled and leaves the row as it was.
  FEligeDirectorio = [](QWidget* dueno, const std::string& inicial) {
    TBuscaDirDlg d(dueno, inicial);
    return d.exec() == QDialog::Accepted ? d.GetDirectorio() : std::string();
  };
  struct {
    const char* etiqueta;
    const char* nombre;
    QLineEdit** campo;
  } filas[] = {
      {"Temporal:", "m_efDirectorioTemporal", &m_efDirectorioTemporal},
      {"Datos:", "m_efDirectorioDatos", &m_efDirectorioDatos},
      {"Ayuda:", "m_efDirectorioAyuda", &m_efDirectorioAyuda},
      {"Micro Código", "m_efMicroCodigo", &m_efMicroCodigo},
      {"Ejec. Aux.", "m_efDirectorioEjecuAux", &m_efDirectorioEjecuAux},
  };
  auto* campos = new QFormLayout;
  for (size_t i = 0; i < std::size(filas); ++i) {
    auto* e = new QLineEdit;
    e->setObjectName(filas[i].nombre);
    e->setMinimumWidth(360);
    *filas[i].campo = e;
    auto* b = Boton("Buscar", "m_pbBuscar");
    b->setAutoDefault(false);  // Enter stays with "&Ok"
    FBuscar[i] = b;
    connect(b, &QPushButton::clicked, this, Protegido([this, e] {
              const std::string d = FEligeDirectorio(this, e->text().toStdString());
              if (!d.empty()) e->setText(QString::fromStdString(d));
            }));
    auto* fila = new QHBoxLayout;
    fila->addWidget(e);
    fila->addWidget(b);
    campos->addRow(QString::fromUtf8(filas[i].etiqueta), fila);
  }
  m_pbOk = Boton("&Ok", "m_pbOk");
  m_pbSalir = Boton("&Salir", "m_pbSalir");
  m_pbAyuda = Boton("&Ayuda", "m_pbAyuda");
  m_pbOk->setDefault(true);
  Marco(this, "Directorios de KESU", campos, {m_pbOk, m_pbSalir, m_pbAyuda});
  BotonAyuda(this, m_pbAyuda, ContextoAyuda);
  connect(m_pbOk, &QPushButton::clicked, this, Protegido([this] { accept(); }));
  connect(m_pbSalir, &QPushButton::clicked, this, &QDialog::reject);
}

// The index in this array is also the one AceptaDirectorios returns for a wrong row.
std::array<QLineEdit*, 5> TDirectoriosSesionDlg::Filas() const {
  return {m_efDirectorioTemporal, m_efDirectorioDatos, m_efDirectorioAyuda, m_efMicroCodigo, m_efDirectorioEjecuAux};
}

void TDirectoriosSesionDlg::Rellena(const TDirectoriosSesion& directorios) {
  const auto filas = Filas();
  for (size_t i = 0; i < filas.size(); ++i) filas[i]->setText(QString::fromStdString(directorios[i]));
}

TDirectoriosSesion TDirectoriosSesionDlg::Textos() const {
  TDirectoriosSesion t;
  const auto filas = Filas();
  for (size_t i = 0; i < filas.size(); ++i) t[i] = filas[i]->text().toStdString();
  return t;
}

// Textos is a copy, so the rows on screen keep what was typed when a directory is refused.
void TDirectoriosSesionDlg::accept() {
  if (const auto mala = AceptaDirectorios(Textos(), Entorno)) {
    Filas()[*mala]->setFocus();
    return;
  }
  QDialog::accept();
}
