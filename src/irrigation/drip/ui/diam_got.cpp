/*
 * Lets the user set material and size of four pipe lines, a tab for each, and shows the lateral on
 * a fifth. `editarTubulacao` copies the current pipes, and each `PaginaLinha` holds a reference to
 * one pipe of that copy and a draft of its own. Choices change the draft; the page's confirm
 * button writes it into the copy and enables OK. Accepting the dialog returns the copy, so a draft
 * that was not confirmed is left out.
 */
#include "irrigation/drip/ui/diam_got.h"

#include "base/numbers.h"
#include "frame/choice.h"
#include "frame/grid.h"
#include "frame/widgets.h"
#include "irrigation/drip/ui/texts.h"

#include <QLineEdit>
#include <QTabWidget>

#include <variant>

namespace zirn::irrigation::gotejo {

namespace {

using namespace texts_ui;

/// An inch gauge, or the DN of a blue-PVC class: the two fill one list.
using Tamanho = std::variant<Bitola, DN>;

// Endings of the controls' object names. The page loop takes them by the same index as `Linha` and
// `tubos`, so their order has to match both.
constexpr const char* sufixos[]{"SUC", "AD", "LP", "LD", "LL"};

// The materials offered for choice. The grid takes its names from `materiaisTubo` instead, so a
// material renamed here keeps its other name there.
inline constexpr Named<MaterialTubo> materiaisEditor[]{
    {MaterialTubo::PVCAzul, same("PVC Azul")},
    {MaterialTubo::PVCMarrom, {"PVC Marrom", "PVC Marrón"}},
    {MaterialTubo::FerroFundido, {"Ferro Fundido", "Hierro Fundido"}},
};

QString nomeMaterial(MaterialTubo material, Idioma idioma)
{
    return entryOf(materiaisTubo, material).name(idioma);
}

/// The page of one of the four lines that the user sizes. Works on a draft; `confirmado` takes it over.
class PaginaLinha {
public:
    // `confirmado` must outlive the page, which keeps a reference to it. The title of `pagina`
    // must be set beforehand, because it goes into the heading of the grid's group.
    PaginaLinha(QWidget* pagina, const QString& sufixo, Idioma idioma, Tubo& confirmado,
                const Command& aoConfirmar)
        : m_idioma(idioma), m_confirmado(confirmado), m_rascunho(confirmado)
    {
        m_grade = new Grid("Grade_Diam_" + sufixo);
        m_grade->setShowsAllColumns(true);
        m_grade->setHeadings({tipoMaterial(idioma), diametroEmMm(idioma)});
        m_material = new Choice<MaterialTubo>("cmbMaterial_" + sufixo, materiaisEditor, idioma);
        m_classe = new Choice<ClassePressao>("cmbPN_" + sufixo, classesPressao, idioma);
        m_milimetros = new Choice<Bitola>("C_Bitola_MM_" + sufixo);
        for (const LinhaBitola& linha : tabelaBitolas)
            m_milimetros->add(textoMilimetros(linha.value), linha.value);
        m_tamanho = new Choice<Tamanho>("C_Bitola_" + sufixo);
        // The command is captured by copy: the caller passes a temporary that is gone by the time
        // the button is pressed. The grid is refreshed after the assignment because it shows the
        // confirmed pipe.
        m_confirmar = button("Trocar_" + sufixo, texts_ui::confirmar(idioma), [this, aoConfirmar] {
            m_confirmado = m_rascunho;
            mostrar();
            aoConfirmar();
        });
        m_polegadas = group(polegadas(idioma), column({m_tamanho}), "Diam_POL_" + sufixo);
        m_frameMm = group(milimetros(idioma), column({m_milimetros}), "Diam_MM_" + sufixo);
        pagina->setLayout(column(
            {group(tubulacaoDa(idioma) + pagina->windowTitle(), column({m_grade}), "P_Grade_" + sufixo),
             group(texts_ui::material(idioma), row({m_material, m_classe, spare})),
             group(diametro(idioma), row({m_frameMm, m_polegadas}), "P_BIT_" + sufixo),
             row({spare, m_confirmar}), spare}));

        // A size belongs to its material, so a new material leaves the draft without a chosen size
        // and confirming is blocked until one is picked.
        m_material->onChosen([this](MaterialTubo material) {
            m_rascunho.material = material;
            aoEscolherMaterial();
        });
        // The class decides which DNs exist. The flag is set and the list refilled before
        // `atualizar`, which then shows the class and an empty size.
        m_classe->onChosen([this](ClassePressao classe) {
            m_rascunho.classe = classe;
            m_classeEscolhida = true;
            preencherDNs();
            m_completo = false;
            atualizar();
        });
        // The type held by the entry tells which field to set. The other field keeps its old
        // value, which does not show, since `atualizar` reads the one that fits the material.
        m_tamanho->onChosen([this](const Tamanho& tamanho) {
            if (const Bitola* bitola = std::get_if<Bitola>(&tamanho))
                m_rascunho.bitola = *bitola;
            else
                m_rascunho.dn = std::get<DN>(tamanho);
            m_completo = true;
            atualizar();
        });
        // Millimetres and inches are two views of one gauge: a pick here also moves the inch list,
        // through `atualizar`.
        m_milimetros->onChosen([this](Bitola bitola) {
            m_rascunho.bitola = bitola;
            m_completo = true;
            atualizar();
        });

        // The draft starts as the confirmed pipe, whole.
        m_material->setValue(m_rascunho.material);
        // The lists are filled before `atualizar` selects in them. `m_classeEscolhida` starts
        // true, so a confirmed blue pipe gets the DNs of its class at once.
        preencherTamanhos();
        m_completo = true;
        atualizar();
        mostrar();
    }

private:
    // The class flag is cleared first because `preencherTamanhos` reads it. Going from PVC Marrom
    // to PVC Azul thus empties the size list; picking a class fills it with DNs, and picking a DN
    // allows confirming.
    void aoEscolherMaterial()
    {
        m_classeEscolhida = false;
        preencherTamanhos();
        m_completo = false;
        atualizar();
    }

    void preencherTamanhos()
    {
        m_tamanho->reset();
        if (m_rascunho.azul()) {
            if (m_classeEscolhida)
                preencherDNs();
            return;
        }
        for (const LinhaBitola& linha : tabelaBitolas)
            m_tamanho->add(textoPolegadas(linha.value), linha.value);
    }

    // Used both when a class is picked and when the page opens on a blue pipe; the reset drops the
    // sizes of the class before.
    void preencherDNs()
    {
        m_tamanho->reset();
        for (const TuboAzul& tubo : tubosAzuis(m_rascunho.classe))
            m_tamanho->add(entryOf(diametrosNominais, tubo.dn).name(m_idioma), tubo.dn);
    }

    /// Shows the draft; a size not chosen yet shows empty and cannot be confirmed.
    void atualizar()
    {
        const bool azul = m_rascunho.azul();
        m_classe->setVisible(azul);
        m_classe->setValue(m_rascunho.classe);
        m_frameMm->setEnabled(!azul);
        m_polegadas->setTitle(azul ? nominal(m_idioma) : polegadas(m_idioma));
        // A draft always holds some gauge and DN, even left over from another material, so
        // `m_completo` decides whether they may be shown as chosen.
        if (m_completo) {
            m_tamanho->setValue(azul ? Tamanho(m_rascunho.dn) : Tamanho(m_rascunho.bitola));
            m_milimetros->setValue(m_rascunho.bitola);
        } else {
            m_tamanho->setCurrentIndex(-1);
            m_milimetros->setCurrentIndex(-1);
        }
        // Blue PVC is sized by DN. This comes after the selection above, which has just shown the
        // draft's leftover gauge in the millimetre list.
        if (azul)
            m_milimetros->setCurrentIndex(-1);
        // Undoes the `setValue` above while no class has been picked for the new material, so an
        // old class is not taken for a choice.
        if (azul && !m_classeEscolhida)
            m_classe->setCurrentIndex(-1);
        m_confirmar->setEnabled(m_completo);
    }

    void mostrar()
    {
        m_grade->setRows({{nomeMaterial(m_confirmado.material, m_idioma), m_confirmado.textoDiametro()}}, -1);
    }

    Idioma m_idioma;
    // A pipe inside the caller's `Tubulacao`; written only when the page is confirmed.
    Tubo& m_confirmado;
    Tubo m_rascunho;
    // True while the draft's size was chosen for its present material and class; it enables the
    // confirm button.
    bool m_completo = true;
    bool m_classeEscolhida = true;
    Grid* m_grade;
    Choice<MaterialTubo>* m_material;
    Choice<ClassePressao>* m_classe;
    Choice<Bitola>* m_milimetros;
    Choice<Tamanho>* m_tamanho;
    QGroupBox* m_polegadas;
    QGroupBox* m_frameMm;
    QPushButton* m_confirmar;
};

} // namespace

std::optional<Tubulacao> editarTubulacao(QWidget* parent, Idioma idioma, const Tubulacao& atual,
                                         std::optional<Linha> primeira)
{
    Dialog dialog("Diam_GOT", parent);
    Tubulacao editada = atual;
    auto* paginas = new QTabWidget;
    paginas->setObjectName("P_Bitola_Material");

    QPushButton* ok = button("SSCommand2", texts_ui::ok(idioma), [&] { dialog.accept(); });
    QPushButton* cancela = button("SSCommand3", cancelar(idioma), [&] { dialog.reject(); });
    // OK stays disabled until some page is confirmed; one confirmed page is enough.
    ok->setEnabled(false);

    // Held by pointer because the handlers keep `this`: a page must not move when the vector
    // grows.
    std::vector<std::unique_ptr<PaginaLinha>> linhasEditadas;
    for (std::size_t i = 0; i < 4; ++i) {
        auto* pagina = new QWidget;
        pagina->setWindowTitle(entryOf(linhas, static_cast<Linha>(i)).name(idioma));
        linhasEditadas.push_back(std::make_unique<PaginaLinha>(
            pagina, sufixos[i], idioma, editada.tubos.at(i), [ok] { ok->setEnabled(true); }));
        paginas->addTab(pagina, pagina->windowTitle());
    }

    // The lateral is the chosen drip tube: it is shown, not chosen.
    auto* lateral = new QWidget;
    const QString tituloLateral = entryOf(linhas, Linha::Lateral).name(idioma);
    auto* gradeLateral = new Grid("Grade_Diam_LL");
    gradeLateral->setShowsAllColumns(true);
    gradeLateral->setHeadings({tipoMaterial(idioma), diametroEmMm(idioma)});
    // As the pipe grid shows it; no drip tube chosen yet leaves it empty.
    const QString tamanhoLateral =
        editada.diametroLateral > 0 ? formatFixed(editada.diametroLateral, 0) : QString();
    // The handler is empty because the lateral has nothing to set, so this button does not enable
    // OK. With no diameter, 0, the text is empty and the button is disabled.
    QPushButton* confirmarLateral = button("Trocar_LL", texts_ui::confirmar(idioma), [] {});
    confirmarLateral->setEnabled(!tamanhoLateral.isEmpty());
    gradeLateral->setRows({{materialLateral(idioma), tamanhoLateral}}, -1);
    lateral->setLayout(
        column({group(tubulacaoDa(idioma) + tituloLateral, column({gradeLateral}), "P_Grade_LL"),
                group(texts_ui::material(idioma),
                      row({readOnlyText("cmbMaterial_LL", materialLateral(idioma)), spare})),
                group(milimetros(idioma), row({readOnlyText("C_Bitola_MM_LL", tamanhoLateral), spare})),
                row({spare, confirmarLateral}), spare}));
    paginas->addTab(lateral, tituloLateral);
    // Done after the tabs are added, since an index without a tab would be ignored. The four pages
    // were added in the order of `Linha`, so the value serves as the index.
    if (primeira)
        paginas->setCurrentIndex(static_cast<int>(*primeira));

    dialog.setLayout(column({paginas, row({spare, ok, cancela})}));
    dialog.resize(560, 520);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return editada;
}

} // namespace zirn::irrigation::gotejo
