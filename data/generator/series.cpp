/*
 * Holds the sample range as one fixed table, a row per series, from which pumps can be derived by
 * combining flows, heads, stages and trims. Rows are filled by position in the order of the
 * members of `Serie`, and members left off the end take the defaults in series.h: one stage, one
 * trim, a trim ratio of 0.955 and no solids. A row that gives solids must therefore spell out
 * stages, trims and ratio first, as the GA row does with {1}, 1, 1 before its 5.
 */
#include "series.h"

namespace zirn::sample {

// Each call builds a new vector. The CM row stands for 3 flows x 3 heads x 1 stage x 4 trims = 36
// combinations, and with the default ratio its trims are 1, 0.955, 0.912 and 0.871 of the full
// diameter. Rows with several heads have {D} in the model text and rows with several stage counts
// have {N}; without them, different casings would share one model name. `nome` and `codigoModelo`
// do not identify a row: the two IN rows share both.
std::vector<Serie> series()
{
    using enum Uso;
    using enum Equacao;
    // clang-format off
    return {
        // Clean water. Neighbouring curves lie about 9 % apart in head, closer than a selection accepts.
        {"FAM01", "CM Monobloco", 1, "CM {Q}-{D}", Superficie, Quadratica, {2.4, 4.5, 8}, {17, 24.5, 35}, {1}, 4},
        {"FAM01", "CR Monobloco Rosqueada", 2, "CR {Q}-{D}", Superficie, TresSegmentos, {14, 24}, {18, 26, 37, 54}, {1}, 4},
        {"FAM04", "MN Mancalizada", 3, "MN {Q}-{D}", Superficie, Cubica, {40, 66}, {19, 27, 39, 57, 82, 118}, {1}, 4},
        {"FAM04", "NF Flangeada", 4, "NF {Q}-{D}", Superficie, Quartica, {110}, {20, 29, 42, 60, 87, 126}, {1}, 4},
        {"FAM05", "MV Vertical Inox", 7, "MV-{Q} E{N} T", Superficie, Cubica, {2.2, 4.2}, {8}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 17, 20, 25}},
        {"FAM06", "ME Horizontal", 8, "ME-{Q} E{N}", Superficie, TresSegmentos, {7.5, 13}, {19}, {2, 3, 4, 5, 6, 7, 9}, 2, 0.94},
        {"FAM07", "MA Alta Pressão", 9, "MA-{Q} E{N}", Superficie, Quartica, {23}, {33}, {2, 3, 4, 5, 6}, 3, 0.945},
        {"FAM09", "PR Pressurizadora", 13, "PR-{Q}", Superficie, Quadratica, {2, 3, 5, 8, 12}, {21}},
        {"FAM09", "IN Incêndio", 14, "IN-{Q}", Superficie, Cubica, {18, 32}, {72}, {1}, 3, 0.92},
        {"FAM09", "IN Incêndio", 14, "IN-{Q} Jockey", SobEncomenda, Quadratica, {3}, {48}},

        // Water with solids, and slurry.
        {"FAM02", "AE Autoescorvante", 5, "AE-{Q}", Superficie, Quadratica, {5, 11, 22}, {32}, {1}, 4, 0.91, 2.5},
        {"FAM09", "RA Rotor Aberto", 10, "RA-{Q}", Superficie, Cubica, {16, 28, 48, 75}, {40}, {1}, 2, 0.84, 4},
        {"FAM09", "CH Chorume", 11, "CH5-{Q}", Chorume, TresSegmentos, {16, 32}, {42}, {1}, 5, 0.915, 5},
        {"FAM09", "CH Chorume", 12, "CH10-{Q}", Chorume, Quadratica, {28, 48, 80}, {44}, {1}, 5, 0.915, 10},

        {"FAM08", "DR Drenagem", 15, "DR5-{Q}", Submersivel, Quadratica, {6, 12}, {18.5}, {1}, 5, 0.89, 5},
        {"FAM08", "DR Drenagem", 16, "DR20-{Q}", Submersivel, Cubica, {24, 48}, {18.5}, {1}, 5, 0.89, 20},
        {"FAM08", "ES Esgoto", 17, "ES50-{Q}", Submersivel, TresSegmentos, {14, 28, 55}, {9.4}, {1}, 4, 0.91, 50},
        {"FAM10", "SP4 Poço 4 polegadas", 51, "SP4-{Q} E{N}", Poco, Quartica, {2.5, 5, 10}, {6}, {4, 5, 6, 7, 9, 11, 13, 15, 18, 21, 24, 28, 32}},
        {"FAM10", "SP6 Poço 6 polegadas", 52, "SP6-{Q} E{N}", Poco, Cubica, {20, 40}, {13}, {3, 4, 5, 6, 7, 8, 9, 11, 13, 15}},
        {"FAM03", "JT Injetora", 6, "JT {Q}-{D}", Injetora, Cubica, {1.4, 2.6}, {22, 32}},

        // Driven by an engine or a power take-off.
        {"FAM11", "GC Gasolina", 21, "GC-{Q}", Motor, Quadratica, {12, 24, 42}, {34}, {1}, 2, 0.86},
        {"FAM12", "MG Multiestágio Gasolina", 22, "MG-{Q} GS E{N}", Motor, TresSegmentos, {8, 14}, {20}, {2, 3, 4}},
        {"FAM13", "MD Multiestágio Diesel", 23, "MD-{Q} DS E{N}", Motor, Cubica, {22, 36}, {32}, {2, 3, 4}},
        {"FAM14", "MT Multiestágio Turbodiesel", 24, "MT-{Q} TD E{N}", Motor, Quartica, {60}, {42}, {2, 3, 4}},
        {"FAM15", "GA Autoescorvante Gasolina", 25, "GA-{Q}", Motor, Quadratica, {18, 34, 56}, {22}, {1}, 1, 1, 5},
        {"FAM16", "VT Caminhão-Pipa", 26, "VT-{Q}", Motor, Cubica, {30, 60}, {58}, {1}, 2, 0.86},
        {"FAM17", "GJ Injetora Gasolina", 27, "GJ {Q}-{D}", MotorInjetora, Cubica, {2.6}, {26, 38}},
    };
    // clang-format on
}

} // namespace zirn::sample
