/*
 * Builds the farm board under the canvas and records it on the UI root before returning it.
 */
#include "farm/board/FarmBoardInstaller.h"

#include "core/startup/UIMain.h"
#include "farm/board/FarmBoardView.h"
#include "farm/board/UIScreenFarm.h"

namespace FarmBoardInstaller {

UIScreenFarm& Install(UIMain& root, engine::GameObject& canvas) {
    UIScreenFarm& board = FarmBoardView::BuildFarmBoard(canvas);
    root.uiScreenFarm = &board;
    return board;
}

}  // namespace FarmBoardInstaller
