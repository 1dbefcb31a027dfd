/*
 * Works the system, directories and colours dialogs as a user would and checks what they show,
 * refuse and hand back. A test fills a dialog from the global Entorno with Rellena, changes its
 * widgets, and then reads the widgets, the scripted boxes or the settings. Values typed into a
 * dialog stay in it until they are accepted, so several tests look at Entorno before and after.
 * Signals that Qt sends for real typing are emitted by hand.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <filesystem>

#include "Avisos.h"
#include "Ayuda.h"
#include "ColoresDlg.h"
#include "../DefectosSistema.h"
#include "ConfigSistemaDlg.h"
#include "DirectoriosSesionDlg.h"
#include "Selectores.h"
#include "SesionPrueba.h"
#include "TeclaAyuda.h"

namespace {
using C = TCampoSistema;

class DialogosTest : public ::testing::Test {
protected:
  // Runs after FSesion is built, so these values are the ones in place when a dialog is filled.
  void SetUp() override { DefectosSistema(Entorno); }
  TSesionPrueba FSesion;
  GuionAvisos FAvisos;
  GuionSelectores FSelectores;
};

// findChildren searches all levels, so labels nested inside other containers of the tab are found
// too.
std::vector<std::string> Etiquetas(QWidget* w) {
  std::vector<std::string> t;
  for (auto* l : w->findChildren<QLabel*>()) t.push_back(l->text().toStdString());
  return t;
}

TEST_F(DialogosTest, SystemDialogHasItsSevenTabsFieldsAndHelp) {
  TConfigSistemaDlg d(nullptr, true);
  d.Rellena(Entorno);
  EXPECT_EQ(d.windowTitle(), "Configuración Elementos de Sistema");
  EXPECT_EQ(ContextoAyudaDe(&d), 31);
  auto* p = d.m_pcPageControl;
  ASSERT_EQ(p->count(), 7);
  const char* titulos[] = {"Memoria Ppal.", "Pantalla", "Cache", "Teclado", "Temporizador", "Disco", "Bus"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(p->tabText(i).toStdString(), titulos[i]);
    // Help contexts follow the tab order: 45 for the first, 51 for the last, hence 50 for the disk
    // tab, index 5, at the end of the test.
    EXPECT_EQ(ContextoAyudaDe(p->widget(i)), 45 + i) << titulos[i];
  }
  EXPECT_EQ(p->currentWidget(), d.m_tsTemporizador);
  auto tiene = [](QWidget* w, const char* texto) {
    auto e = Etiquetas(w);
    return std::find(e.begin(), e.end(), texto) != e.end();
  };
  EXPECT_TRUE(tiene(d.m_tsMemoria, "Lantencia (primera palabra)"));
  EXPECT_TRUE(tiene(d.m_tsCache, "Capacidad  bruta (*)"));
  EXPECT_TRUE(tiene(d.m_tsTeclado, "Lantencia en ciclos"));
  EXPECT_TRUE(tiene(d.m_tsTemporizador, "x100    ciclos"));
  for (auto [e, n] : {std::pair{d.m_efTamMem, 4},
                      {d.m_efTamPila, 4},
                      {d.m_efLatenciaMP, 4},
                      {d.m_efRetardoVideo, 3},
                      {d.m_efCiclosTS, 4},
                      {d.m_efLatenciaRAfaga, 4}})
    EXPECT_EQ(e->maxLength(), n) << e->objectName().toStdString();
  for (QComboBox* c : {d.m_cbTamBloqueCache, d.m_cbNumBloquesCache, d.m_cbBytesPorSector}) EXPECT_TRUE(c->isEditable());
  EXPECT_EQ(d.m_cbBytesPorSector->count(), 12);
  for (auto* c : d.m_tsCache->findChildren<QCheckBox*>()) {
    EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(c->isEnabled());
  }
  // 2 sides * 8 cylinders * 4 sectors * 256 bytes = 16384. The cache below is 32 blocks * 32 bytes
  // = 1024.
  EXPECT_EQ(d.m_efTamHD->text(), "16384");
  EXPECT_EQ(d.m_efCapacidadNetaCache->text(), "1024 bytes");
  EXPECT_EQ(d.m_cbTamBloqueCache->currentText(), "32");

  GuionAyuda ayuda;
  // The help button goes by the tab in front, not by the dialog's own context 31.
  p->setCurrentWidget(d.m_tsDiscoDuro);
  d.m_pbAyuda->click();
  ASSERT_EQ(ayuda->FAbiertas.size(), 1u);
  EXPECT_EQ(ayuda->FAbiertas[0].second, 50);
}

TEST_F(DialogosTest, ReadOnlyStillShowsEveryTabButOnlyTheTimerCanChange) {
  TConfigSistemaDlg d(nullptr, false);
  d.Rellena(Entorno);
  for (int i = 0; i < d.m_pcPageControl->count(); ++i) EXPECT_TRUE(d.m_pcPageControl->isTabEnabled(i));
  for (size_t i = 0; i < TConfigSistema::kCampos; ++i) {
    const auto c = static_cast<TCampoSistema>(i);
    const bool lectura = TConfigSistema::EsLectura(c);
    EXPECT_EQ(d.Control(c)->isEnabled(), lectura || c == C::CiclosIrq) << i;
    // The disk file is left out here and checked through its own widget below.
    if (c != C::FicheroDisco) {
      EXPECT_FALSE(d.Texto(c).isEmpty()) << i;
    }
  }
  EXPECT_EQ(d.m_efFicheroHD->text(), "hd.dat");
  EXPECT_EQ(d.m_efLatenciaPantalla->text(), "10");
}

TEST_F(DialogosTest, LeavingAFieldChecksItAndOkChecksEveryField) {
  TConfigSistemaDlg d(nullptr, true);
  d.Rellena(Entorno);
  d.m_efCaras->setText("3");
  // setText emits neither of these signals, so the test sends them as typing and leaving the field
  // would. 3 is refused and the last good value, 2, comes back.
  emit d.m_efCaras->textEdited("3");
  emit d.m_efCaras->editingFinished();
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"3 no es un valor correcto."});
  EXPECT_EQ(d.m_efCaras->text(), "2");

  // A combo is checked when its edit is finished, not at each key.
  FAvisos->FCajas.clear();
  d.m_cbNumBloquesCache->lineEdit()->setText("10");
  emit d.m_cbNumBloquesCache->lineEdit()->textEdited("10");
  EXPECT_TRUE(FAvisos->FCajas.empty());
  emit d.m_cbNumBloquesCache->lineEdit()->editingFinished();
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"10 no es un valor correcto."});
  EXPECT_EQ(d.m_cbNumBloquesCache->currentText(), "32");
  // setCurrentIndex does not emit activated. Index 1 gives 64 blocks and index 2 gives blocks of
  // 16 bytes, so the capacity is again 64 * 16 = 1024.
  d.m_cbNumBloquesCache->setCurrentIndex(1);
  emit d.m_cbNumBloquesCache->activated(1);
  d.m_cbTamBloqueCache->setCurrentIndex(2);
  emit d.m_cbTamBloqueCache->activated(2);
  EXPECT_EQ(d.m_efCapacidadNetaCache->text(), "1024 bytes");

  // The video delay refreshes the screen's latency as it is typed.
  d.m_efRetardoVideo->setText("");
  emit d.m_efRetardoVideo->textEdited("");
  // An emptied delay becomes 0 and is selected, so the next digit typed replaces it.
  EXPECT_EQ(d.m_efRetardoVideo->text(), "0");
  EXPECT_EQ(d.m_efRetardoVideo->selectedText(), "0");
  d.m_efRetardoVideo->setText("7");
  emit d.m_efRetardoVideo->textEdited("7");
  // The delay is added to the latency of 10 that the screen has without it: 10 + 7 = 17.
  EXPECT_EQ(d.m_efLatenciaPantalla->text(), "17");

  // Typed and OK pressed at once: the stack is checked on OK.
  FAvisos->FCajas.clear();
  // No signal is emitted for the stack, so the click on OK is its first check. 128 is above the 64
  // of memory; the field returns to 32 and the dialog is accepted with that value.
  d.m_efTamPila->setText("128");
  d.m_pbOK->click();
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Valor fuera de rango [0..64]"});
  EXPECT_EQ(d.m_efTamPila->text(), "32");
  EXPECT_EQ(d.result(), QDialog::Accepted);
  TEntorno e;
  d.Entrega(e);
  EXPECT_EQ(e.FTamPila, 32);
  EXPECT_EQ(e.FNumBloques, 64);
  EXPECT_EQ(e.FTamBloque, 16);
  EXPECT_EQ(e.FLatenciaPantalla, 17);
}

TEST_F(DialogosTest, CancelChecksNothing) {
  TConfigSistemaDlg d(nullptr, true);
  d.Rellena(Entorno);
  d.show();
  d.m_pcPageControl->setCurrentWidget(d.m_tsDiscoDuro);
  d.m_efCaras->setFocus();
  d.m_efCaras->setText("3");
  // Cancel closes the dialog with the wrong 3 still in the field. The late editingFinished must
  // not raise a box about a value that is being thrown away.
  d.m_pbCancelar->click();
  emit d.m_efCaras->editingFinished();  // as the closing window takes the focus away
  EXPECT_TRUE(FAvisos->FCajas.empty());
  EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(DialogosTest, DirectoriesDialogBrowsesAndRefusesAWrongRow) {
  const std::string dir = FSesion.FDir;
  std::filesystem::create_directory(dir + "datos");
  // The five rows start with a directory that exists, so a refusal can come only from the row the
  // test spoils.
  for (auto* f : {&Entorno.FDirTemporal, &Entorno.FDirDatos, &Entorno.FDirAyuda, &Entorno.FDirMicrocodigo,
                  &Entorno.FDirEjecutables})
    *f = dir;
  TDirectoriosSesionDlg d(nullptr);
  EXPECT_EQ(d.windowTitle(), "Directorios de KESU");
  EXPECT_EQ(ContextoAyudaDe(&d), 24);
  d.Rellena(LeeDirectorios(Entorno));
  std::string pedido;
  // Takes the place of the directory chooser and notes where it would open: at the row's current
  // value.
  d.FEligeDirectorio = [&](QWidget*, const std::string& inicial) {
    pedido = inicial;
    return dir + "datos";
  };
  d.FBuscar[1]->click();
  EXPECT_EQ(pedido, dir);
  EXPECT_EQ(d.m_efDirectorioDatos->text().toStdString(), dir + "datos");

  // Shown, so that staying open after a refusal can be told from closing.
  d.show();
  d.m_efDirectorioAyuda->setText("  ");
  d.m_pbOk->click();
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"Directorio incorrecto :   "});
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.m_efDirectorioAyuda);
  // The data row was good, but nothing is stored while another row is wrong.
  EXPECT_EQ(Entorno.FDirDatos, dir);

  d.m_efDirectorioAyuda->setText(QString::fromStdString(dir));
  d.m_pbOk->click();
  EXPECT_FALSE(d.isVisible());
  // The closing slash is added when the row is stored; the field had none.
  EXPECT_EQ(Entorno.FDirDatos, dir + "datos/");
}

TEST_F(DialogosTest, ColoursDialogShowsAndChoosesEachColour) {
  // The low byte is red and the third one blue: 0x0000FF shows as QColor(255, 0, 0), and 0x00FFFF
  // further down as #ffff00.
  Entorno.FColorControlInactivo = 0x0000FF;
  Entorno.FColorBusInactivo = 0x00FF00;
  Entorno.FColorVentana = 0x808080;
  TColoresDlg d(nullptr);
  EXPECT_EQ(d.windowTitle(), "Selección de colores");
  EXPECT_EQ(ContextoAyudaDe(&d), 5);
  d.Rellena(Entorno);
  EXPECT_EQ(d.m_gbControl->title(), "Señales de la Unidad de control");
  EXPECT_EQ(d.ColorMuestra(TFilaColor::UCInactivo), QColor(255, 0, 0));
  for (auto* b : d.FBuscar) EXPECT_FALSE(b->icon().isNull());

  // Answers in the order of the clicks: a colour for row 5, then none for row 0, which keeps its
  // 0x0000FF.
  FSelectores->FColores = {0x00FFFF, std::nullopt};
  d.FBuscar[5]->click();
  d.FBuscar[0]->click();  // cancelled
  EXPECT_EQ(d.Colores()[5], 0x00FFFF);
  EXPECT_EQ(d.Colores()[0], 0x0000FF);
  EXPECT_NE(d.FMuestras[5]->styleSheet().indexOf("#ffff00"), -1);
  EXPECT_EQ(Entorno.FColorVentana, 0x808080);  // only "&Ok" hands them back

  // With FDLXint set the first group is about buses: the same row now shows FColorBusInactivo in
  // place of FColorControlInactivo.
  Entorno.FDLXint = 1;
  TColoresDlg buses(nullptr);
  buses.Rellena(Entorno);
  EXPECT_EQ(buses.m_gbControl->title(), "Buses");
  EXPECT_EQ(buses.ColorMuestra(TFilaColor::UCInactivo), QColor(0, 255, 0));
}

}  // namespace
