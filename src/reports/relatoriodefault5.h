// TF_Relatorio_Default5: the frame of the module's simple reports (A4 portrait, 10 mm margins): a
// page header with the company logo, the title and a line, and a page footer with the system's
// name, the print date and time and the page number. TF_Listagem5 builds its listings on it.
// Exports TF_Relatorio_Default5 and imagemProjeto.
#pragma once

#include "relatorio.h"

#include <optional>

namespace vorta::reports {

// The picture a report shows when the company has no logo (or one that cannot be read).
QImage imagemProjeto();

// The current company's logo, decoded; nothing when there is none or its bytes are no picture.
std::optional<QImage> logotipoDecodificado();

class TF_Relatorio_Default5 {
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5() = default;
    TF_Relatorio_Default5(const TF_Relatorio_Default5&) = delete;
    TF_Relatorio_Default5& operator=(const TF_Relatorio_Default5&) = delete;

    Relatorio relatorio;

    Banda& QRBand2();
    Banda& QRBand4();
    Elemento& QRImage1();
    Elemento& QRLabel1();
    Elemento& QRShape2();
    Elemento& QRLabel4();
    Elemento& QRLabel5();
    Elemento& QRSysData1();
    Elemento& QRLabel6();
    Elemento& QRSysData2();
    Elemento& ShapeRodape();

    // The logo is put in once per report, before its first layout; any failure keeps the design
    // picture.
    bool logotipoCarregado() const { return logotipoCarregado_; }

protected:
    void carregaLogotipo();

private:
    bool logotipoCarregado_ = false;
};

} // namespace vorta::reports
