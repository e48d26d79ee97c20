// SPDX-License-Identifier: MIT
#include "session/analysis_texts.h"

#include <QCoreApplication>

namespace {

// Turns an analysis report into short display lines: the proof, the chances and the extent of the
// search, each built independently from the report's fields. The set-up text needs only the side
// to move. Strings go through Qt's translation under the context "CAnalysis", with the Chinese
// source text as the key, so changing a source string also changes its lookup.
QString SideName(Colour colour) {
    return colour == Colour::Black ? QCoreApplication::translate("CAnalysis", "黑方")
                                   : QCoreApplication::translate("CAnalysis", "白方");
}

// Nodes as a few digits: 9500, 12.3K, 4.56M.
QString NodeCount(std::int64_t nodes) {
    if (nodes < 10000) return QString::number(nodes);
    if (nodes < 1000000) return QString::number(static_cast<double>(nodes) / 1e3, 'f', 1) + 'K';
    // Millions are the largest unit, so 2500000000 nodes read 2500.00M.
    return QString::number(static_cast<double>(nodes) / 1e6, 'f', 2) + 'M';
}

}  // namespace

QString SetUpText(Colour toMove) {
    return toMove == Colour::Black
               ? QCoreApplication::translate("CAnalysis", "摆棋: 黑方走\n点击放子或取子")
               : QCoreApplication::translate("CAnalysis", "摆棋: 白方走\n点击放子或取子");
}

QString ProofText(const CAnalysisReport& report) {
    const QString side = SideName(report.winner);
    switch (report.proof) {
        case EAnalysisProof::Fours:
            // Each arg fills the lowest-numbered marker left, so the side must come before the
            // move count.
            return QCoreApplication::translate("CAnalysis", "%1胜: 冲四 %2 手")
                .arg(side)
                .arg(report.proofMoves);
        case EAnalysisProof::Threes:
            return QCoreApplication::translate("CAnalysis", "%1胜: 活三冲四").arg(side);
        case EAnalysisProof::Search:
            return QCoreApplication::translate("CAnalysis", "%1胜: 搜索证明").arg(side);
        case EAnalysisProof::Over:
            return QCoreApplication::translate("CAnalysis", "%1已胜").arg(side);
        case EAnalysisProof::None:
            break;
    }
    // No proof gives an empty string, which tells the caller there is no win to show.
    return {};
}

QString EvaluationText(const CAnalysisReport& report) {
    // The last '%' has no digit after it and stays as text: black to move at 73 gives "黑方走 73%".
    return QCoreApplication::translate("CAnalysis", "%1走 %2%")
        .arg(SideName(report.toMove))
        .arg(report.percent);
}

QString SearchText(const CAnalysisReport& report) {
    // Depth 12, selective depth 20 and 12345 nodes give "深度 12/20 节点 12.3K".
    return QCoreApplication::translate("CAnalysis", "深度 %1/%2 节点 %3")
        .arg(report.depth)
        .arg(report.selectiveDepth)
        .arg(NodeCount(report.nodes));
}
