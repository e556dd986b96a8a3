#pragma once
// Saved texts shared by the model's tests.
#include <string>

namespace lh {

// The base vehicle's assembly text as it appears inside a saved text.
inline const char* const kBaseAssembler =
    R"("{\"ConnectionModels\":[{\"OwnerPartType\":0,\"OwnerPartName\":\"BaseVehicle\",\"ConnectedPartType\":2,\"ConnectedPartName\":\"Frame2wSoft\"},{\"OwnerPartType\":0,\"OwnerPartName\":\"BaseVehicle\",\"ConnectedPartType\":1,\"ConnectedPartName\":\"CabineType1\"},{\"OwnerPartType\":2,\"OwnerPartName\":\"Frame2wSoft\",\"ConnectedPartType\":3,\"ConnectedPartName\":\"WheelType1\"},{\"OwnerPartType\":2,\"OwnerPartName\":\"Frame2wSoft\",\"ConnectedPartType\":3,\"ConnectedPartName\":\"WheelType1\"}]}")";

// A model with everything filled in: solved levels, gifts, hints, quests, a moved world and
// blueprints with picture bytes, a name that needs escaping and one without a picture.
inline const std::string kRichText =
    std::string(R"({"GarageModel":{"VehicleGarageModels":[)"
                R"({"VehicleName":"BaseVehicle","VehicleAssembler":)") +
    kBaseAssembler +
    R"(,"Icon":{"Data":[137,80,78,71,13,10,26,10,0,0,0,13,73,72,68,82,255],"Width":256,"Height":256}},)"
    R"({"VehicleName":"BluePrint1","VehicleAssembler":"{\"ConnectionModels\":[{\"OwnerPartType\":0,\"OwnerPartName\":\"MainBody\",\"ConnectedPartType\":2,\"ConnectedPartName\":\"\"}]}","Icon":{"Data":[],"Width":0,"Height":0}},)"
    R"({"VehicleName":"Mon \"camion\" ✓\\\n\t\u0001","VehicleAssembler":"","Icon":{"Data":[1,2,3],"Width":2,"Height":1}}],)"
    R"("CurrentVehicleIndex":2,"LastAssembledVehicleIndex":0},)"
    R"("PlayerSkinsModel":{"CurrentSticker":"Star","CurrentCargo":"Crate"},)"
    R"("PlayerProgressGiftsModel":{"_progressGifts":[{"Level":5,"World":0},{"Level":10,"World":1},{"Level":5,"World":0}]},)"
    R"("InventoryModel":{"Items":[{"Name":"Frame2wSoft","Count":1},{"Name":"WheelType1","Count":4},{"Name":"WheelType2","Count":0}]},)"
    R"("Coins":{"_defaultValue":1234},"GoldStars":{"_defaultValue":57},"IsMusic":{"_defaultValue":false},)"
    R"("IsSound":{"_defaultValue":true},"IsMagnifierOn":{"_defaultValue":true},"CurrentLevel":12,)"
    R"("Worlds":{"CurrentWorld":1,"Worlds":[{"World":0,"IsOpen":{"_defaultValue":true}},{"World":1,"IsOpen":{"_defaultValue":true}},{"World":2,"IsOpen":{"_defaultValue":false}}]},)"
    R"("SolvedLevels":{"SolvedLevels":[{"World":0,"Level":1,"Stars":5,"Coins":70},{"World":0,"Level":2,"Stars":3,"Coins":50},{"World":1,"Level":1,"Stars":4,"Coins":140},{"World":0,"Level":3,"Stars":2,"Coins":140}]},)"
    R"("OpenedLevels":{"Levels":[{"Level":1,"World":0},{"Level":1,"World":1},{"Level":1,"World":2},{"Level":2,"World":0},{"Level":12,"World":1}]},)"
    R"("OpenedHelps":{"OpenedHelps":[{"LevelNumber":3,"World":0},{"LevelNumber":1,"World":1}]},)"
    R"("PlayerQuestsModel":{"Quests":[{"Id":"q1","IsCompleted":true,"CurrentStep":2,"Stars":[1,2,3]}]}})";

}  // namespace lh
