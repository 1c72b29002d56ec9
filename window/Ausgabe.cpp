#include "Ausgabe.h"

// Placeholder until the view is written.
TAusgabe::TAusgabe(QWidget* parent) : QAbstractScrollArea(parent) {}
void TAusgabe::setQuelle(std::shared_ptr<const TZeilenQuelle> quelle) { quelle_ = std::move(quelle); }
void TAusgabe::clear() { quelle_.reset(); }
qsizetype TAusgabe::zeilenzahl() const { return quelle_ ? quelle_->Zeilenzahl() : 0; }
QString TAusgabe::zeile(qsizetype i) const { return quelle_ ? quelle_->Zeile(i) : QString(); }
QString TAusgabe::toPlainText() const { return {}; }
QString TAusgabe::selectedText() const { return {}; }
void TAusgabe::selectAll() {}
void TAusgabe::copy() const {}
