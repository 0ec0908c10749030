#include "rooms/room33/sliding_puzzle.h"

#include "runtime/step_clip.h"

#include <array>
#include <fmt/core.h>

namespace quenvale {
namespace {

constexpr int cell_count = 19;
constexpr int gap = 7; ///< A cell shows its picture as its frame: 1 to 6 are tiles.
constexpr Duration slide_time = 500ms;

// The tables are indexed by cell number, so their entry 0 is empty.
template <class T> using ByCell = std::array<T, cell_count + 1>;

// clang-format off
/// The start layout.
constexpr ByCell<int> puz1frmArr2{0, 1, 2, 3, 1, 2, 3,
                                     4, 6, 5, 5, 6, 4,
                                     4, 5, 6, 2, 3, 1, gap};
/// The goal.
constexpr ByCell<int> puz1array{0, 1, 2, 3, 4, 5, 6,
                                   1, 2, 3, 4, 5, 6,
                                   1, 2, 3, 4, 5, 6, gap};
/// The neighbours.
const ByCell<std::vector<int>> puz1cArr2{{{},
    {2, 7},     {1, 3, 8},     {2, 4, 9, 19},  {5, 3, 10, 19}, {6, 4, 11},      {5, 12},
    {1, 13, 8}, {2, 14, 9, 7}, {3, 15, 10, 8}, {4, 16, 11, 9}, {5, 17, 12, 10}, {6, 18, 11},
    {7, 14},    {8, 15, 13},   {9, 16, 14},    {10, 17, 15},   {11, 18, 16},    {12, 17},
    {4, 3}}};

constexpr std::array solving_taps{
    3, 4, 5, 6, 12, 11, 10, 9, 8, 7, 1, 2, 3, 4, 5, 6, 12, 11, 10, 9, 15, 14, 13, 7, 1, 2, 3, 4, 5, 11, 10, 9, 15, 16,
    17, 18, 12, 11, 10, 9, 8, 14, 15, 16, 17, 18, 12, 11, 10, 9, 8, 14, 15, 16, 10, 9, 15, 14, 8, 9, 3, 2, 8, 7, 1, 2,
    3, 19};
// clang-format on

std::string cell_path(int num) { return fmt::format("puz1.i{}", num); }

/// One showing of the puzzle. Its listeners keep it alive; they and its slides end with the clip.
class Board {
public:
    explicit Board(StepClip& clip) : clip_(clip) {}

    /// Arms the cells.
    static void puz1fun1(StepClip& clip) {
        const auto board = std::make_shared<Board>(clip);
        for (int num = 1; num <= cell_count; ++num) {
            board->homes_.at(num) = board->cell(num).position();
            clip.listen(board->cell(num), On::click, "puz1fun2", [board, num](Clip&) { board->puz1fun2(num); });
        }
    }

private:
    Clip& cell(int num) const { return *clip_.part(cell_path(num)); }

    /// A tap on a cell: it changes places with the gap, if that is beside it.
    void puz1fun2(int num) {
        clip_.trace(cell(num).name);
        if (cell(num).frame() == gap) {
            return;
        }
        clip_.trace("come");
        for (const int neighbour : puz1cArr2.at(num)) {
            clip_.trace(fmt::format("ff={}", neighbour));
            if (cell(neighbour).frame() == gap) {
                clip_.trace("puz1temp2");
                puz1temp2_ = neighbour;
                addFilter(num);
            }
        }
        if (puz1temp2_ == 0) {
            return;
        }
        puz1clip2_ = num;
        clip_.trace(fmt::format("t1={}", gap));
        clip_.trace(fmt::format("t2={}", cell(num).frame()));
        clip_.set_input(false);
        cell(num).parent()->bring_to_front(cell(num)); // The way to and from cell 19 cuts across a neighbour.
        slide(puz1temp2_, puz1clip2_);
        slide(puz1clip2_, puz1temp2_);
    }

    void slide(int from, int to) {
        cell(from).tween({.length = slide_time, .position = homes_.at(to), .done = [this] { tweenEndFun2(); }});
    }

    /// Once both slides have ended the cells jump home and exchange their pictures, which looks like no change.
    void tweenEndFun2() {
        clip_.trace(fmt::format("puz1Count2={}", ++puz1Count2_));
        if (puz1Count2_ < 2) {
            return;
        }
        clip_.trace("came");
        cell(puz1temp2_).go_to(cell(puz1clip2_).frame());
        cell(puz1clip2_).go_to(gap);
        clip_.trace(fmt::format("puz1temp2{}", cell(puz1temp2_).frame()));
        for (const int num : {puz1temp2_, puz1clip2_}) {
            cell(num).move_to(homes_.at(num));
            removeFilter(num);
        }
        puz1Count2_ = puz1temp2_ = puz1clip2_ = 0;
        clip_.set_input(true);
        checkFun();
    }

    void addFilter(int num) const {
        clip_.trace("come");
        cell(num).glow = true;
    }

    void removeFilter(int num) const {
        clip_.trace("came");
        cell(num).glow = false;
    }

    void checkFun() const {
        for (int num = 1; num <= cell_count; ++num) {
            if (cell(num).frame() != puz1array.at(num)) {
                return;
            }
        }
        clip_.solve();
    }

    StepClip& clip_;
    ByCell<Point> homes_{};
    int puz1clip2_ = 0;  ///< The tapped cell of the move in progress,
    int puz1temp2_ = 0;  ///< the cell that held the gap,
    int puz1Count2_ = 0; ///< and how many of their slides have ended.
};

} // namespace

Puzzle sliding_puzzle(std::string solved, Items takes_out) {
    Puzzle puzzle{.solved = std::move(solved),
                  .tiles = numbered("puz1.i", cell_count),
                  .start = {puz1frmArr2.begin() + 1, puz1frmArr2.end()},
                  .goal = {puz1array.begin() + 1, puz1array.end()},
                  .takes_out = std::move(takes_out),
                  .arm = Board::puz1fun1};
    for (const int num : solving_taps) {
        puzzle.solution.push_back({.from = cell_path(num)});
    }
    return puzzle;
}

} // namespace quenvale
