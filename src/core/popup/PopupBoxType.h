#pragma once

#include "platform/base/Enum.h"

// A member's name is the resource name of the popup's template.
NAMED_ENUM(PopupBoxType, PopupBoxYesNo, PopupBoxYes, PopupBoxPause, PopupBoxMySlime, PopupBoxNotifiObjects,
           PopupBoxIngameQuest, PopupBoxGameOver, PopupBoxLoading, PopupBoxSetting, PopupBoxMineOpen, PopupBoxShop,
           PopupBoxBossWarning, PopupBoxSlimeProbability, PopupBoxExchange, PopupBoxExchangeTrade,
           PopupBoxExcangeSuccess, PopupBoxWallet, PopupBoxMail, PopupBoxNotice, PopupBoxNickname, PopupBoxVideo,
           PopupBoxWalletTokenLink, PopupBoxExchangeInfo, PopupBoxAgree, PopupBoxAccountInfo, PopupBoxLanguage,
           PopupBoxSlimeNFTStaking, PopupBoxStakingNemonic, PopupBoxSlimeTrade, PopupBoxSlimeInfo, PopupBoxWalletBan,
           PopupBoxSetting_Test, PopupBoxDailyQuest, PopupBoxRuvovWalletLink, PopupBoxEmailSignin, PopupBoxEmailSignup,
           PopupBoxDisconnection, PopupBoxCount, PopupBoxSlimeHIden, PopupBoxSlimeCollection, PopupBoxBuyNFTNemonic,
           PopupBoxNFTBoostTx, PopupBox_ItemInformation, PopupBoxMapselect, PopupBoxRevive, PopupBoxRoulette,
           PopupBoxRouletteRoll, PopupBoxRouletteRsult, PopupBoxRouletteTest, PopupBoxProbabilityInfo,
           PopupBoxKickstart, PopupBoxKickstartinfo, PopupBoxTour, PopupBoxTourAni, PopupBoxTourResult,
           PopupBoxArenaLobby, PopupBoxArenaTeam, PopupBoxMyRoom, PopupBoxArenaBuff, PopupBoxMyRoomTraining,
           PopupBoxMyRoomTrainingSelect, PopupBoxMyRoomTrainingResult, PopupBoxArenaRanking, PopupBoxArenaDetailBuff,
           PopupBoxArenaResult, PopupBoxArenaSlimeRental, PopupBoxRentalInfo, PopupBoxArenaResultChart,
           PopupBoxArenaBuffInfo, PopupBoxArenaTierRewardInfo, PopupBoxArenaTicketBuy, PopupBoxArenaBuffTuto,
           PopupBoxArenaRefresh, PopupBoxEmailSigninCheck);

// A member's name is the tag of that layer's canvas.
NAMED_ENUM(PopupCanvasType, Popup_None, Popup_Bottom, Popup_Middle, Popup_Top);
