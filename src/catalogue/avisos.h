/*
 * Defines the notices as compile-time constants, each pairing a window name with a Portuguese and
 * a Spanish page. Code refers to one by its constant, or goes through `all` to reach the whole
 * set. Several notices share a window name, so the name alone does not identify one; the page
 * tells them apart.
 */
#pragma once

#include "base/texto.h"

#include <array>

namespace zirn {

/// A notice window and the page of "0GERAL" that it shows. A calculation names one in its refusal.
struct Aviso {
    // A view that owns nothing: the text must outlive the notice, as the string literals below do.
    // Copying an Aviso copies only the views.
    std::string_view name;
    // Portuguese first, then Spanish; both are plain strings, so a swapped pair would still
    // compile.
    Texto page;

    // Compares the characters of the name and of both pages, so bs and bsChorume differ although
    // both carry "Aviso_BS".
    bool operator==(const Aviso&) const = default;
};

namespace avisos {

inline constexpr Aviso amts{"Aviso_AMTS", {"HELAMTSP.htm", "HELAMTSE.htm"}};
inline constexpr Aviso bh{"Aviso_BH", {"BHBACPS.htm", "BHBACPSE.htm"}};
inline constexpr Aviso bs{"Aviso_BS", {"BSBACPS.htm", "BSBACPSE.htm"}};
inline constexpr Aviso bsChorume{"Aviso_BS", {"CHORUMEP.htm", "CHORUMEE.htm"}};
// The four bns notices open under one window name and differ only in their page.
inline constexpr Aviso bns1{"Aviso_BNS", {"HELPBNSP.htm", "HELPBNSE.htm"}};
inline constexpr Aviso bns2{"Aviso_BNS", {"HELPBNDP.htm", "HELPBNDE.htm"}};
inline constexpr Aviso bns3{"Aviso_BNS", {"HELPBNPP.htm", "HELPBNPE.htm"}};
inline constexpr Aviso bns4{"Aviso_BNS", {"HELBNDPP.htm", "HELBNDPE.htm"}};
inline constexpr Aviso bnsg{"Aviso_BNSG", {"HELBNSGP.htm", "HELBNSGE.htm"}};
inline constexpr Aviso bnsi{"Aviso_BNSI", {"HELBNSIP.htm", "HELBNSIE.htm"}};
inline constexpr Aviso diam{"Aviso_DIAM", {"HELDNAP.htm", "HELDNAE.htm"}};
inline constexpr Aviso extrapolaCurva{"Aviso_EXTRAPOLACURVA", {"HELPAMXP.htm", "HELPAMXE.htm"}};
inline constexpr Aviso fims{"Aviso_FIMS", {"HELFIMSP.htm", "HELFIMSE.htm"}};
inline constexpr Aviso npsh{"Aviso_NPSH", {"HELPNPSP.htm", "HELPNPSE.htm"}};
inline constexpr Aviso npshd{"Aviso_NPSHD", {"HELNPSDP.htm", "HELNPSDE.htm"}};
inline constexpr Aviso npshg{"Aviso_NPSHG", {"HELNPSGP.htm", "HELNPSGE.htm"}};
// This name has no underscore, and the pages of the three notices that use it end in capital .HTM,
// unlike the others. Keep the spelling, as a comparison that minds case would tell them apart.
inline constexpr Aviso pn80{"AvisoPN", {"HELPN80P.HTM", "HELPN80E.HTM"}};
inline constexpr Aviso pn125{"AvisoPN", {"HELPN12P.HTM", "HELPN12E.HTM"}};
inline constexpr Aviso aco{"AvisoPN", {"HELPACOP.HTM", "HELPACOE.HTM"}};
inline constexpr Aviso npshi{"Aviso_NPSHI", {"HELNPSIP.htm", "HELNPSIE.htm"}};
inline constexpr Aviso rega{"Aviso_REGA", {"HELREGAP.htm", "HELREGAE.htm"}};
inline constexpr Aviso responsa{"Aviso_RESPONSA", {"Responsabilidade.htm", "Responsabilidad.htm"}};
inline constexpr Aviso sel{"Aviso_SEL", {"HELPSELP.htm", "HELPSELE.htm"}};
inline constexpr Aviso sub{"Aviso_SUB", {"HELPSUBP.htm", "HELPSUBE.htm"}};
// Two notices again share one window, told apart by the page.
inline constexpr Aviso tubSelecao{"Aviso_TUB", {"HELPTUBP.htm", "HELPTUBE.htm"}};
inline constexpr Aviso tubIrrigacao{"Aviso_TUB", {"HELTUIRP.htm", "HELTUIRE.htm"}};
inline constexpr Aviso vaz{"Aviso_VAZ", {"HELPVAZP.htm", "HELPVAZE.htm"}};
inline constexpr Aviso vazg{"Aviso_VAZG", {"HELVAZGP.htm", "HELVAZGE.htm"}};
inline constexpr Aviso vazi{"Aviso_VAZI", {"HELVAZIP.htm", "HELVAZIE.htm"}};
inline constexpr Aviso vazsup{"Aviso_VAZSUP", {"HELPVASP.htm", "HELPVASE.htm"}};

// Help on the soil and crop fields.
inline constexpr Aviso csVib{"Aviso_CS", {"DE_VBI.htm", "DE_VBIE.htm"}};
inline constexpr Aviso csDa{"Aviso_CS", {"DE_DA.htm", "DE_DAE.htm"}};
inline constexpr Aviso csCc{"Aviso_CS", {"DE_CC.htm", "DE_CCE.htm"}};
inline constexpr Aviso csPm{"Aviso_CS", {"DE_PM.htm", "DE_PME.htm"}};
inline constexpr Aviso csPsr{"Aviso_CS", {"DE_PSR.htm", "DE_PSRE.htm"}};
inline constexpr Aviso csFrc{"Aviso_CS", {"DE_FRC.htm", "DE_FRCE.htm"}};
inline constexpr Aviso csEva{"Aviso_CS", {"DE_EVA.htm", "DE_EVAE.htm"}};

// The size is deduced from the entries, so adding one needs no count. A notice defined above but
// left out here compiles without complaint and is missed by code that goes through the list, so
// enter new ones in both places.
inline constexpr std::array all{amts,     bh,     bs,    bsChorume,  bns1,           bns2, bns3,
                                bns4,     bnsg,   bnsi,  diam,       extrapolaCurva, fims, npsh,
                                npshd,    npshg,  npshi, pn80,       pn125,          aco,  rega,
                                responsa, sel,    sub,   tubSelecao, tubIrrigacao,   vaz,  vazg,
                                vazi,     vazsup, csVib, csDa,       csCc,           csPm, csPsr,
                                csFrc,    csEva};

} // namespace avisos

} // namespace zirn
