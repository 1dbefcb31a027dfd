#pragma once
// The source window: one read-only page per source file of the program.
#include <QWidget>
#include <string>

class QTabWidget;

class TFuenteFrm : public QWidget {
  Q_OBJECT
public:
  explicit TFuenteFrm(QWidget* propietario = nullptr);

  // A file that cannot be read gets a page that says so.
  void AnadeFuente(const std::string& fichero);

  QTabWidget* m_PgFuentes;

protected:
  // Closing only minimises it: it lives as long as the simulator.
  void closeEvent(QCloseEvent* evento) override;
};
