// SPDX-License-Identifier: MIT
#include "tools/tune/texel_fit.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ai/master/master_board.h"
#include "ai/master/master_clock.h"
#include "ai/master/master_threats.h"
#include "core/position.h"

namespace {

// Turns played games into labelled positions and fits the evaluation's weights to them by logistic
// regression. CollectPositions replays a game move by move and appends its quiet positions;
// FitWeights takes the lists gathered that way. The fit works in logits: the compiled weights are
// divided by a scale found first, Newton's steps then refine them, and the same scale turns the
// outcome back into integers. Loss is the one measure throughout, for the scale, for each step and
// for the figures reported.
constexpr int N = EvalTermCount;
// The longest chain of fours the search tries at its horizon before it asks the evaluation.
constexpr int HorizonFours = 8;
using Vector = std::array<double, N>;

double Dot(const CLabelledPosition& p, const Vector& w) {
    double s = 0;
    for (int i = 0; i < N; ++i) s += p.terms[i] * w[i];
    return s;
}

double Sigmoid(double x) {
    return 1 / (1 + std::exp(-x));
}

// The mean log loss of the logits w . terms.
double Loss(const std::vector<CLabelledPosition>& data, const Vector& w) {
    double sum = 0;
    for (const auto& p : data) {
        // The clamp keeps both logarithms finite: a chance rounded to exactly 0 or 1 against the
        // opposite result would give an infinite loss. One position costs at most about 20.7,
        // which is -ln(1e-9).
        const double q = std::clamp(Sigmoid(Dot(p, w)), 1e-9, 1 - 1e-9);
        sum -= p.result * std::log(q) + (1 - p.result) * std::log(1 - q);
    }
    return data.empty() ? 0 : sum / static_cast<double>(data.size());
}

Vector Scaled(const CMasterEvaluation::Terms& weights, double scale) {
    Vector w{};
    for (int i = 0; i < N; ++i) w[i] = weights[i] / scale;
    return w;
}

// Solves a x = b by Gaussian elimination with partial pivoting; a is positive definite here.
Vector Solve(std::array<Vector, N> a, Vector b) {
    for (int c = 0; c < N; ++c) {
        int pivot = c;
        for (int r = c + 1; r < N; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < N; ++r) {
            const double f = a[r][c] / a[c][c];
            // Columns left of c are already zero in both rows, so the subtraction can start at c.
            // The arguments are copies, so the caller's matrix and vector keep their values.
            for (int k = c; k < N; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    Vector x{};
    // Back substitution runs from the last row up, since row r needs every x[k] with k > r.
    for (int r = N - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < N; ++k) s -= a[r][k] * x[k];
        x[r] = s / a[r][r];
    }
    return x;
}

}  // namespace

void CollectPositions(const CPlayedGame& game, std::vector<CLabelledPosition>& out,
                      CMasterOpponent* searcher, int every) {
    auto board = std::make_unique<CMasterBoard>();
    board->Reset(BoardSize);
    CMasterClock clock;
    clock.Start(0, 0, nullptr);
    auto threats = std::make_unique<CMasterThreats>(*board, clock);
    CPosition position;
    int quiet = 0;
    for (std::size_t i = 0; i < game.moves.size(); ++i) {
        const Colour me = board->SideToMove();
        const Colour you = Other(me);
        int win = -1;
        // The tests run before move i is played, so the board holds i stones. The order matters:
        // the costlier chain search runs only if the earlier tests pass and the side to move has a
        // four, and quiet++ is reached only for positions that passed them all. With every = 3 the
        // quiet positions 0, 3 and 6 are kept, however many others lie between them.
        if (i >= 3 && !board->ThreatCount(me, ThreatFive) && !board->ThreatCount(you, ThreatFive) &&
            !board->CanMake(me, ThreatFlexFour) &&
            !(board->FourCount(me) && threats->QuickVcf(HorizonFours, win)) &&
            (!searcher || quiet++ % every == 0)) {
            // Zeroed, so that without a searcher `searched` stays false and FitWeights leaves the
            // label as the game's result.
            CLabelledPosition p{};
            const auto terms = CMasterEvaluation::Count(*board);
            for (int t = 0; t < N; ++t) p.terms[t] = static_cast<std::int16_t>(terms[t]);
            // The winner is coded 1 for Black, -1 for White and 0 for a draw. A game won by Black,
            // seen with White to move, has mine = -1 and so the result 0.
            const int mine = me == Colour::Black ? 1 : -1;
            p.result = game.winner == 0 ? 0.5f : game.winner == mine ? 1.0f : 0.0f;
            if (searcher) {
                searcher->NewGame();
                // The chosen move is dropped: only the score is wanted, and the replay goes on
                // with the move the game recorded.
                searcher->ChooseMove(position, me);
                // A forced move is played without a search, so its score says nothing.
                p.searched = !searcher->LastSearch().forced;
                p.score = searcher->LastSearch().score;
            }
            out.push_back(p);
        }
        const BoardPoint m = game.moves[i];
        const int cell = board->Cell(m.x, m.y);
        // A move onto an occupied cell ends the replay; the positions gathered before it stay in
        // `out`.
        if (!board->IsEmpty(cell)) return;
        // Both boards must take the same stone: the tests and counts read `board`, the searcher
        // reads `position`. `me` was read before Play, so it still names the side that moved.
        board->Play(cell);
        position.Put(m.x, m.y, StoneOf(me));
    }
}

CFitResult FitWeights(const std::vector<CLabelledPosition>& train,
                      const std::vector<CLabelledPosition>& test, const CFitOptions& options) {
    CFitResult result;
    const auto& compiled = CMasterEvaluation::Weights();
    // The scale first, by golden-section search of the log loss over its logarithm.
    double lo = std::log(10.0), hi = std::log(5000.0);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int step = 0; step < 60; ++step) {
        // The first probes are scales of about 107 and 466. Each step keeps 0.618 of the bracket,
        // so 60 steps shrink its width of 6.2 to about 2e-12.
        const double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
        if (Loss(train, Scaled(compiled, std::exp(a))) < Loss(train, Scaled(compiled, std::exp(b))))
            hi = b;
        else
            lo = a;
    }
    result.scale = std::exp((lo + hi) / 2);
    const Vector start = Scaled(compiled, result.scale);
    result.trainBefore = Loss(train, start);
    result.testBefore = Loss(test, start);
    // A copy, because `train` must keep the plain results for the losses reported before and
    // after. With mix 0.25, a won game and a search chance of 0.5, the label becomes 0.25 + 0.375
    // = 0.625.
    std::vector<CLabelledPosition> labelled = train;
    for (auto& p : labelled)
        if (p.searched)
            p.result = static_cast<float>(options.mix * p.result +
                                          (1 - options.mix) * Sigmoid(p.score / result.scale));

    // Newton's steps on the mean log loss plus the prior's pull, halved while they do not help.
    const double count = static_cast<double>(std::max<std::size_t>(train.size(), 1));
    auto objective = [&](const Vector& w) {
        double pull = 0;
        for (int i = 0; i < N; ++i) pull += (w[i] - start[i]) * (w[i] - start[i]);
        return Loss(labelled, w) + options.prior * pull;
    };
    Vector w = start;
    double current = objective(w);
    for (int it = 0; it < options.iterations; ++it) {
        Vector grad{};
        std::array<Vector, N> hess{};
        for (const auto& p : labelled) {
            const double q = Sigmoid(Dot(p, w));
            // The slope and curvature of the log loss by the logit. For q = 0.75 and a won game
            // they are -0.25 and 0.1875, each divided by count.
            const double r = (q - p.result) / count, h = q * (1 - q) / count;
            for (int i = 0; i < N; ++i) {
                if (!p.terms[i]) continue;
                grad[i] += r * p.terms[i];
                for (int k = 0; k < N; ++k) hess[i][k] += h * p.terms[i] * p.terms[k];
            }
        }
        for (int i = 0; i < N; ++i) {
            // These are the derivatives of the pull in `objective` and must change along with it.
            // The addition to the diagonal also gives a term that occurs in no position a nonzero
            // pivot in Solve.
            grad[i] += 2 * options.prior * (w[i] - start[i]);
            hess[i][i] += 2 * options.prior;
        }
        const Vector step = Solve(hess, grad);
        double t = 1;
        bool moved = false;
        for (int tries = 0; tries < 20; ++tries, t /= 2) {
            Vector next = w;
            for (int i = 0; i < N; ++i) next[i] -= t * step[i];
            const double value = objective(next);
            // Only a strict decrease is accepted, so the objective never rises. A gain of 1e-10 or
            // less is still taken, but leaves `moved` false and ends the iterations.
            if (value < current) {
                moved = current - value > 1e-10;
                w = next;
                current = value;
                break;
            }
        }
        if (!moved) break;
    }
    // Measured against the game results, not the blended labels. With a mix below 1 the training
    // loss can therefore rise, although the fit lowered its own objective. The weights measured
    // here are not yet rounded.
    result.trainAfter = Loss(train, w);
    result.testAfter = Loss(test, w);
    for (int i = 0; i < N; ++i)
        result.weights[i] = static_cast<int>(std::lround(w[i] * result.scale));
    return result;
}
