#pragma once
// The device windows' own menu: "¿Qué es esto?", their help topic.
class QPoint;
class QWidget;

void MuestraMenuAyuda(QWidget* padre, const QPoint& punto, int contexto);
