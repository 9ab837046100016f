/*
 * Stores the objective texts as static tables and hands them out by level number as references.
 */
#include "game/ui/hud/AssistantText.h"

namespace game {

// Entry n-1 is the objective of level n; "\n" is a line break inside the text.
const std::vector<std::string> AssistantText::InstructionEp1 = {
    "这房子被一个吓人的孩子占据了。在进入房子之前，你需要找到撬棍和梯子。",
    "大门是锁着的。它需要一个秘密密码才能解锁。寻找进入房子的密码！",
    "这房子里有一把万能钥匙。它打开了所有的门。你需要找到它。",
    "闯入车库，偷走分心器。它将帮助你面对可怕的孩子。",
    "你必须找到魔法书。它将帮助你打破可怕的孩子的魔咒。",
    "这孩子饿的时候很害怕。你需要偷食物盒并取笑他。他会因为没有食物而发疯的。",
    "这个可怕的孩子被凶手的邪恶灵魂所附。你必须和这个吓人的孩子搏斗，解放它的身体。",
    "那个吓人的孩子正要洗澡。你得给他洗个澡。当他看到自己的体色改变时，他会感到害怕。",
    "地下室有所有恐怖儿童受害者的照片。你必须潜入地下室找到他最后一个受害者的照片。",
    "把画挂在他的卧室里，锁上那个吓人的孩子。这会吓到他。让他相信他的受害者回来报仇了。",
    "餐厅很迷人。盘子和杯子在空中飞舞。你必须避开飞盘才能通过餐厅，否则你会受伤并获得召唤咒语。。！！！ \n .",
    "这个可怕的孩子喜欢游泳，但不喜欢洗澡。一旦你看到游泳池里有一个吓人的孩子，就把彩色肥皂扔进游泳池，收集他的魔法娃娃。\n",
    "这个可怕的孩子在这个隐蔽的房间里策划了他所有的谋杀案。把胶水涂在所有的武器上，然后拿到地图。如果你发出噪音，物体就会开始攻击你。\n.",
    "吓人的孩子很喜欢巧克力。让我们陷害他吧。把巧克力酱放在壁橱里，当孩子进来时，把外面的门锁上。。！！！",
    "吓人的孩子有召唤的魅力，有他的力量。。！！！找到活板门，放一只玩具猫来分散狗狗的注意力，当孩子因噪音而来时，使用魔法娃娃用武器攻击他，并收集召唤咒语。。！！！",
    "让我们现在就完成这件事吧。。！！！找一个火柴盒，把游戏室里的所有东西都烧了，当孩子进来时，锁上游戏室和逃生门，让孩子在火中燃烧。。！！！"};

const std::vector<std::string> AssistantText::InstructionEp2 = {};
const std::vector<std::string> AssistantText::InstructionEp3 = {};

// The result refers to static storage, so a caller may keep the reference for the rest of the
// program, including the empty text for an unknown level.
const std::string& AssistantText::Objective(int level) {
    static const std::string kNone;
    // Both ends are checked before the cast, because 0 or a negative level would otherwise wrap to
    // a huge index. Level 16 reads index 15; level 17 gets the empty text.
    if (level < 1 || level > static_cast<int>(InstructionEp1.size())) return kNone;
    return InstructionEp1[static_cast<std::size_t>(level - 1)];
}

}  // namespace game
