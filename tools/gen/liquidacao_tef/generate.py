#!/usr/bin/env python3
"""Writes the card settlement rule: the table the ledger executes to decide, for every event
of a sale and every entry of the ledger, the intent written before anything is sent and the
action a gateway then carries out.

Usage: generate.py OUT   (each file is written under OUT at its repository path)

regras.tsv  evento  intencao  relacao  aviso  reconhecida  nova_intencao  acao  sem_desfazimento  porque
    One row a case. "evento" is a TEventoLiquidacaoTEF value; "intencao" the entry's intent
    before the event (nenhuma, confirmar, desfazer); "relacao" whether the entry is the sale's
    (venda) or another's (outra); "aviso" whether the row holds for an entry the POS was told
    of (informada), one it was not told of or may not have been (nao_informada) or either
    (qualquer); "reconhecida" whether the gateway acknowledged its confirmation (nenhum,
    confirmada). "nova_intencao" is written (and synced) before the action: mesma keeps what
    the entry holds, nenhuma takes it away. "acao" and "sem_desfazimento" (what a gateway that
    cannot undo carries out instead) are TAcaoLiquidacaoTEF values; "porque" says why, and
    becomes the row's comment.
    Every event, intent, relation and acknowledgement has rows for both kinds of entry, the
    told and the untold, exactly once.

chegadas.tsv  chegada  acao  sem_desfazimento  porque
    What happens to an approval as its answer arrives, before the POS hears of it: one row for
    each way a gateway's dialogue ends with an approval in hand (a TChegadaRespostaTEF value),
    exactly once. "acao" and "sem_desfazimento" as in regras.tsv; "porque" says why.
"""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from genlib import DataError, run, tsv_records  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = "src/payment/gateways/livro_tef_regras.h"
MARKER = ("// generated from tools/gen/liquidacao_tef data (regras.tsv, chegadas.tsv); edit the data and run "
          "tools/gen/liquidacao_tef/generate.py, not this file")
COLUMNS = ["evento", "intencao", "relacao", "aviso", "reconhecida", "nova_intencao", "acao", "sem_desfazimento",
           "porque"]
EVENTOS = ["Ativacao", "VendaFinalizada", "VendaCancelada", "Retomada", "ProximoCartao", "NovoCartao"]
INTENCAO = {"nenhuma": "kSemIntencaoTEF", "confirmar": "kIntencaoConfirmarTEF", "desfazer": "kIntencaoDesfazerTEF"}
NOVA = {"mesma": "kSemIntencaoTEF", "nenhuma": "kRetiraIntencaoTEF", "confirmar": "kIntencaoConfirmarTEF",
        "desfazer": "kIntencaoDesfazerTEF"}
RELACAO = {"venda": "DaVenda", "outra": "OutraVenda"}
AVISO = {"qualquer": "Qualquer", "informada": "Informada", "nao_informada": "NaoInformada"}
RECONHECIDA = {"nenhum": "Nenhum", "confirmada": "Confirmada"}
ACOES = ["Manter", "Confirmar", "Desfazer", "CancelarNoCliente", "Encerrar"]
CHEGADAS = ["Registrada", "SemResposta", "Parada", "Interrompida", "Abandonada", "Invalida", "ConfirmacaoRecusada",
            "SemRegistro"]
CHEGADA_COLUMNS = ["chegada", "acao", "sem_desfazimento", "porque"]


def check(where, value, allowed, column):
    if value not in allowed:
        raise DataError(f"{where}: {column} {value!r} is none of {sorted(allowed)}")


def produce():
    rows = tsv_records(HERE, "regras.tsv", COLUMNS)
    covered = {}
    for r in rows:
        w = r["where"]
        check(w, r["evento"], EVENTOS, "evento")
        check(w, r["intencao"], INTENCAO, "intencao")
        check(w, r["relacao"], RELACAO, "relacao")
        check(w, r["aviso"], AVISO, "aviso")
        check(w, r["reconhecida"], RECONHECIDA, "reconhecida")
        check(w, r["nova_intencao"], NOVA, "nova_intencao")
        check(w, r["acao"], ACOES, "acao")
        check(w, r["sem_desfazimento"], ACOES, "sem_desfazimento")
        if not r["porque"].strip():
            raise DataError(f"{w}: a row says why")
        avisos = ["informada", "nao_informada"] if r["aviso"] == "qualquer" else [r["aviso"]]
        for a in avisos:
            key = (r["evento"], r["intencao"], r["relacao"], r["reconhecida"], a)
            if key in covered:
                raise DataError(f"{w}: the case {key} has a row already ({covered[key]})")
            covered[key] = w
    for key in itertools.product(EVENTOS, INTENCAO, RELACAO, RECONHECIDA, ["informada", "nao_informada"]):
        if key not in covered:
            raise DataError(f"regras.tsv: the case {key} has no row")
    lines = [MARKER, "#pragma once", "// Included by livro_tef.h after the rule's types.", "",
             "namespace vx::payment::gateways {", "",
             "// The rule: each row's event, intent before it, relation to the sale, told or not, acknowledged",
             "// or not; then the intent written first, the action, and the action of a gateway that cannot undo.",
             "inline constexpr TTransicaoLiquidacaoTEF kTransicoesLiquidacaoTEF[] = {"]
    for r in rows:
        lines.append(f"    // {r['porque']}")
        lines.append(f"    {{TEventoLiquidacaoTEF::{r['evento']}, {INTENCAO[r['intencao']]}, "
                     f"TRelacaoVendaTEF::{RELACAO[r['relacao']]}, {NOVA[r['nova_intencao']]},")
        lines.append(f"     TAcaoLiquidacaoTEF::{r['acao']}, TAcaoLiquidacaoTEF::{r['sem_desfazimento']}, "
                     f"TAvisoPDVTEF::{AVISO[r['aviso']]}, TReconhecimentoTEF::{RECONHECIDA[r['reconhecida']]}}},")
    lines += ["};", ""]
    chegadas = tsv_records(HERE, "chegadas.tsv", CHEGADA_COLUMNS)
    vistas = {}
    for r in chegadas:
        w = r["where"]
        check(w, r["chegada"], CHEGADAS, "chegada")
        check(w, r["acao"], ACOES, "acao")
        check(w, r["sem_desfazimento"], ACOES, "sem_desfazimento")
        if not r["porque"].strip():
            raise DataError(f"{w}: a row says why")
        if r["chegada"] in vistas:
            raise DataError(f"{w}: {r['chegada']} has a row already ({vistas[r['chegada']]})")
        vistas[r["chegada"]] = w
    for c in CHEGADAS:
        if c not in vistas:
            raise DataError(f"chegadas.tsv: {c} has no row")
    lines += ["// An approval as its answer arrives: the action, and the action of a gateway that cannot undo.",
              "inline constexpr TChegadaLiquidacaoTEF kChegadasLiquidacaoTEF[] = {"]
    for r in chegadas:
        lines.append(f"    // {r['porque']}")
        lines.append(f"    {{TChegadaRespostaTEF::{r['chegada']}, TAcaoLiquidacaoTEF::{r['acao']}, "
                     f"TAcaoLiquidacaoTEF::{r['sem_desfazimento']}}},")
    lines += ["};", "", "}  // namespace vx::payment::gateways"]
    return [(OUT, lines)]


if __name__ == "__main__":
    sys.exit(run(produce, __doc__))
