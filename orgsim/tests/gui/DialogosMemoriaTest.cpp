/*
 * Drives three dialogs directly, without running them modally: each test builds one over the
 * fixture's label list, sets its widgets or calls its methods, then reads back the result code,
 * the address or the widgets. What a dialog refuses is read from the message boxes recorded in
 * FAvisos. The fixture resets the shared environment and adds two labels of kind 2, which the
 * label search later lists.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "AplicacionPrueba.h"
#include "Avisos.h"
#include "DialogosMemoria.h"
#include "Entorno.h"
#include "ListaEtiquetas.h"

namespace {
class DialogosMemoria : public ::testing::Test {
protected:
  void SetUp() override {
    Aplicacion();
    ReiniciaEntorno();
    FEtiquetas.Anade("main", 0x100, 2);
    FEtiquetas.Anade("fin", 0x10C, 2);
  }
  GuionAvisos FAvisos;
  TListaEtiquetas FEtiquetas;
};
}  // namespace

TEST_F(DialogosMemoria, GoToAddressChecksTheRange) {
  struct {
    const char* texto;
    bool acepta;
    const char* mensaje;
  } casos[] = {
      {"0x104", true, ""},
      {"0x200", false, "El valor 0x200 fuera de rango"},
      {"hola", false, "El valor hola no válido como direccion"},
  };
  for (auto& c : casos) {
    // The recorded boxes pile up in the fixture, so without this the "hola" case would also see
    // the message of 0x200.
    FAvisos->FCajas.clear();
    TDireccionDlg d(0x100, 0x110, &FEtiquetas);
    EXPECT_EQ(d.windowTitle(), "Ir a Dirección");
    d.m_efDireccion->setText(c.texto);
    d.Acepta();
    EXPECT_EQ(d.result() == QDialog::Accepted, c.acepta) << c.texto;
    if (c.acepta) {
      EXPECT_EQ(d.FDireccion, 0x104u);
    } else {
      EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{c.mensaje});
    }
  }
}

TEST_F(DialogosMemoria, LabelSearchListsTheLabelsOfTheKind) {
  TBuscarEtiquetaDlg d(&FEtiquetas, 2);
  ASSERT_EQ(d.m_lbListaEtiquetas->count(), 2);
  EXPECT_EQ(d.m_lbListaEtiquetas->item(1)->text(), "0x0000010C - fin");
  d.m_lbListaEtiquetas->setCurrentRow(1);
  d.Acepta();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.FDireccion, 0x10Cu);

  // Kind 1 has no labels, so the list holds only a placeholder row that must not be taken as an
  // address. Rejected is also the result a QDialog starts with, so this shows only that Acepta did
  // not accept.
  TBuscarEtiquetaDlg vacio(&FEtiquetas, 1);
  ASSERT_EQ(vacio.m_lbListaEtiquetas->count(), 1);
  EXPECT_EQ(vacio.m_lbListaEtiquetas->item(0)->text(), "(vacio)");
  vacio.Acepta();
  EXPECT_EQ(vacio.result(), QDialog::Rejected);
}

TEST_F(DialogosMemoria, BreakpointEditorAddsOnlyInTheZone) {
  TListaBreakPoint lista;
  lista.Anade(0x100, true, 0);
  TEditBreakpointsDlg d(
      lista, 0, false, [](uint32_t a) { return a >= 0x100 && a < 0x110; }, 0x100, 0x1000, &FEtiquetas, 2);
  EXPECT_EQ(d.windowTitle(), "Edición de breakpoints");
  ASSERT_EQ(d.m_lboxListaBP->count(), 1);
  EXPECT_TRUE(d.m_btQuitar->isEnabled());
  d.Nuevo(0x800);  // inside the range, refused by the zone
  EXPECT_EQ(FAvisos->Textos(), std::vector<std::string>{"No se puede establecer break en 0x00000800"});
  EXPECT_EQ(d.m_lboxListaBP->count(), 1);
  // 0x108 passes both the limits and the zone predicate, and the new entry becomes the current
  // row.
  d.Nuevo(0x108);
  ASSERT_EQ(d.m_lboxListaBP->count(), 2);
  EXPECT_EQ(d.m_lboxListaBP->currentRow(), 1);
  d.Todos();
  EXPECT_EQ(d.m_lboxListaBP->count(), 0);
  EXPECT_FALSE(d.m_btQuitar->isEnabled());
  EXPECT_FALSE(d.m_btTodos->isEnabled());
  EXPECT_EQ(lista.Count(), 1);  // the shared list changes only on OK
}
