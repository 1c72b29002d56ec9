#pragma once

#include <QMainWindow>

class TAlphametic : public QMainWindow {
    Q_OBJECT
public:
    explicit TAlphametic(QWidget* parent = nullptr);
};
