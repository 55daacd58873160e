#include "selection/ui/passos.h"

#include "frame/messages.h"
#include "frame/notices.h"

#include <QTabWidget>

namespace zirn::selecao {

void executarPassos(QWidget& janela, const EstadoPrograma& estado, std::span<const Passo> passos,
                    const AcoesPasso& acoes)
{
    const auto mudarAba = [&](const char* nome, int indice) {
        if (auto* abas = janela.findChild<QTabWidget*>(nome))
            abas->setCurrentIndex(indice);
    };
    for (const Passo& passo : passos) {
        if (passo.aba)
            mudarAba("SSTab1", static_cast<int>(*passo.aba));
        if (passo.abaRecalque)
            mudarAba("SSTab2", *passo.abaRecalque);
        const bool foraDaClasse =
            passo.conferencia && acoes.conferirSolidos && acoes.conferirSolidos(*passo.conferencia);
        if (passo.mensagem)
            inform(&janela, passo.titulo(estado.idioma), (*passo.mensagem)(estado.idioma));
        if (passo.aviso && !foraDaClasse)
            showNotice(&janela, estado, *passo.aviso);
        if (passo.novaVazao && acoes.usarVazao)
            acoes.usarVazao(*passo.novaVazao);
        if (!passo.campo.empty())
            if (auto* campo = janela.findChild<QWidget*>(toQString(passo.campo)))
                campo->setFocus();
    }
}

} // namespace zirn::selecao
