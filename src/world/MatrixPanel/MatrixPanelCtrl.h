#pragma once
// The logic of the teleport-circle panel: the list of the circles (the "Json/Matrix" rows after
// the unlock steps) other than the one it is open at, each usable while its slot shows it.

#include "platform/scene/Ref.h"
#include "platform/scene/Script.h"

class MatrixPanelManager;
class MatrixPanelView;
struct Matrix;

class MatrixPanelCtrl : public eng::Script {
    ENG_SCRIPT(MatrixPanelCtrl, eng::Script)
public:
    static constexpr int kFirstCircle = 24;  // rows before it are the unlock steps
    static constexpr int kCostText = 555;
    static constexpr int kNotRebuiltText = 562;

    eng::Ref<MatrixPanelManager> MatrixPanelmanager;
    int NpcID = 0;  // the world-object id of the circle the panel is open at

    void Init();
    void Refresh();
    void Expurgate();
    void Back();

    ENG_METHODS(Refresh, Expurgate, Back)

private:
    MatrixPanelView* View() const;
    void MakeRow(int id, const std::string& name, const std::string& cost);
    void ListCircle(const ::Matrix& row);
};
