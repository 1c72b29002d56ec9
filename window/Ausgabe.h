#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <memory>

// Source of the lines that the output view shows.
class TZeilenQuelle {
public:
    virtual ~TZeilenQuelle() = default;
    virtual qsizetype Zeilenzahl() const = 0;
    virtual QString Zeile(qsizetype i) const = 0;
};

// Read-only, monospaced, multi-line text view that draws only the visible lines.
class TAusgabe : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TAusgabe(QWidget* parent = nullptr);
    void setQuelle(std::shared_ptr<const TZeilenQuelle> quelle);
    void clear();
    qsizetype zeilenzahl() const;
    QString zeile(qsizetype i) const;
    QString toPlainText() const;
    QString selectedText() const;
    void selectAll();
    void copy() const;

private:
    std::shared_ptr<const TZeilenQuelle> quelle_;
};
