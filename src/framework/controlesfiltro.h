// Controls of the filter dialog that the widget layer does not have: a pick-only combo box bound to a
// field, a repeating panel grid whose current panel holds the live editors (the other panels show
// their row's values), and a navigator with only the insert and delete buttons.
#pragma once

#include <QComboBox>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollBar;
class QVBoxLayout;

namespace vorta::widgets {
class DataSource;
class FieldLink;
class SpeedButton;
} // namespace vorta::widgets

namespace vorta::framework {

// Picks one of its items and writes it into the field; shows the field's value (trimmed) when it is
// one of the items.
class DBComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    widgets::FieldLink* link() const { return link_; }
    void refresh();

private:
    widgets::FieldLink* link_;
    bool refreshing_ = false;
};

class DBCtrlGrid : public QWidget {
    Q_OBJECT
public:
    // painel holds the live editors; resumo gives the text shown for the row with those values.
    DBCtrlGrid(QWidget* painel, int linhasVisiveis, QWidget* parent = nullptr);
    void setDataSource(widgets::DataSource* s);
    void setResumo(std::function<QString()> resumo) { resumo_ = std::move(resumo); }
    int rowCount() const;
    // Texts of the panels that show another row than the current one (for tests and pictures).
    QStringList textosVisiveis() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void atualiza();

    QWidget* painel_;
    int visiveis_;
    QList<QWidget*> slots_;
    QList<QLabel*> textos_;
    QScrollBar* barra_;
    QPointer<widgets::DataSource> source_;
    std::function<QString()> resumo_;
    QStringList resumos_;
    int topo_ = 0;
    bool atualizando_ = false;
};

class DBNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DBNavigator(QWidget* parent = nullptr);
    void setDataSource(widgets::DataSource* s);
    widgets::SpeedButton* nbInsert;
    widgets::SpeedButton* nbDelete;

private:
    void atualiza();
    QPointer<widgets::DataSource> source_;
};

} // namespace vorta::framework
