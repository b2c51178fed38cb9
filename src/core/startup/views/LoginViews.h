#pragma once
// The login road's views, built in code the way a scene editor would lay them out: each maker
// returns the view's component with every field assigned. All but the login screen are built
// closed (inactive).
#include "engine/scene/GameObject.h"

class QRDecodeTest;
class UIMaintain;
class UIPopupPictures;
class UIScreenLoading;
class UIScreenLogin;

namespace LoginViews {

UIScreenLogin& BuildScreenLogin(engine::GameObject& canvas);
QRDecodeTest& BuildQrOverlay(engine::GameObject& canvas);
UIMaintain& BuildMaintain(engine::GameObject& canvas);
UIScreenLoading& BuildScreenLoading(engine::GameObject& canvas);
UIPopupPictures& BuildPopupPictures(engine::GameObject& canvas);

}  // namespace LoginViews
