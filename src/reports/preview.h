// TF_Preview: the report viewer. Shows a report page by page (first, previous, next, last, a page
// box that follows and takes a typed page, Page Up/Down across page edges), zoomed to the page
// width, the whole page, the normal size or a percentage, and prints it through the platform's
// print dialog or saves it as PDF. The pages it shows are the ones that print.
// Exports TF_Preview, Visualizador and NumEdit.
#pragma once

#include "documento.h"

#include "widgets/form.h"

#include <QLineEdit>
#include <QScrollArea>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QAction;

namespace vorta::widgets {
class SpeedButton;
class Panel;
} // namespace vorta::widgets

namespace vorta::reports {

// The page area: the current page as a picture, with a margin around it, in a scroll area.
class Visualizador : public QScrollArea {
    Q_OBJECT
public:
    enum class Zoom { LarguraPagina, PaginaInteira, Percentual };

    explicit Visualizador(QWidget* parent = nullptr);

    void setDocumento(const Documento* d);
    const Documento* documento() const { return doc_; }
    int quantidadePaginas() const { return doc_ ? doc_->quantidadePaginas() : 0; }
    // 1-based; 0 without a document.
    int pagina() const { return pagina_; }
    // Moves to the page (kept within the document).
    void setPagina(int n);

    Zoom zoom() const { return zoom_; }
    int percentual() const { return percentual_; }
    void setZoom(Zoom z, int percentual = 100);
    // The scale of the page now, in screen dots per inch.
    double dpi() const;

    // Space around the page, in pixels.
    static constexpr int kEspaco = 30;
    QString status() const { return status_; }
    // The page as shown now (for checks).
    QImage imagem() const { return imagem_; }

signals:
    void pageChange(int pagina);
    void statusChange(const QString& status);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void desenha();

    const Documento* doc_ = nullptr;
    int pagina_ = 0;
    Zoom zoom_ = Zoom::LarguraPagina;
    int percentual_ = 100;
    QLabel* folha_;
    QImage imagem_;
    QString status_;
};

// A numeric edit box: digits, the decimal separator and a leading minus; the value with thousands
// separators while it has no focus, the plain value selected when it gets the focus.
class NumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumEdit(QWidget* parent = nullptr);
    double value() const { return value_; }
    void setValue(double v);
    // The value of the text typed; throws the conversion error for a text that is no number.
    double textValue() const;

signals:
    void focusEntered();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void mostra();
    double value_ = 0;
};

class TF_Preview : public widgets::Form {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    widgets::Panel* Panel_ToolBar;
    widgets::SpeedButton* B_Sair;
    widgets::SpeedButton* B_Imprime;
    widgets::SpeedButton* B_SalvaPdf;
    widgets::SpeedButton* SpeedButton3;
    widgets::SpeedButton* SpeedButton4;
    widgets::SpeedButton* SpeedButton5;
    widgets::SpeedButton* SpeedButton6;
    NumEdit* NumEdit1;
    QComboBox* AdrockComboBox1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* L_Status;
    Visualizador* ppViewer1;
    QMenu* PopupMenu1;
    QAction *Imprime1, *Irparapgina1, *Zoom1, *Sair1;
    // The report has been laid out for this showing.
    bool Executed = false;

    // Shows the report modally and returns when the viewer closes.
    void Execute(Relatorio& report);
    // Lays the report out into the viewer (the first time the page box gets the focus).
    void gera();
    const Documento& documento() const { return doc_; }

    void B_SairClick();
    void B_ImprimeClick();
    void B_SalvaPdfClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void NumEdit1Enter();
    void NumEdit1Exit();
    // True when the key was the viewer's.
    bool NumEdit1KeyDown(QKeyEvent* key);
    void AdrockComboBox1Change();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();

protected:
    void FormShow() override;

private:
    void vaiParaPaginaDigitada();
    void rola(int passos);

    Relatorio* relatorio_ = nullptr;
    Documento doc_;
};

} // namespace vorta::reports
