<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>PelltarV1.20 单机版 Linux通用版</source>
        <translation>PelltarV1.20 Offline, Linux Edition</translation>
    </message>
    <message>
        <source>本版由 Pelltar 开发组以 Qt 重写</source>
        <translation>Rewritten in Qt by the Pelltar developers</translation>
    </message>
    <message>
        <source>Pelltar 单机版/网络版  Linux通用版</source>
        <translation>Pelltar Offline/Online  Linux Edition</translation>
    </message>
    <message>
        <source>敬请大家观注!</source>
        <translation>Stay tuned, everyone!</translation>
    </message>
    <message>
        <source>如有任何问题和意见，</source>
        <translation>Any questions or comments?</translation>
    </message>
    <message>
        <source>请写信给我!</source>
        <translation>Write to me!</translation>
    </message>
    <message>
        <source>请支持我的其它作品！</source>
        <translation>Please support my other works!</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>CAnalysis</name>
    <message>
        <source>黑方</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白方</source>
        <translation>White</translation>
    </message>
    <message>
        <source>摆棋: 黑方走
点击放子或取子</source>
        <translation>Setting up: Black to move
Click to add or remove</translation>
    </message>
    <message>
        <source>摆棋: 白方走
点击放子或取子</source>
        <translation>Setting up: White to move
Click to add or remove</translation>
    </message>
    <message>
        <source>%1胜: 冲四 %2 手</source>
        <translation>%1 wins by fours in %2</translation>
    </message>
    <message>
        <source>%1胜: 活三冲四</source>
        <translation>%1 wins by fours and threes</translation>
    </message>
    <message>
        <source>%1胜: 搜索证明</source>
        <translation>%1 wins, proven by search</translation>
    </message>
    <message>
        <source>%1已胜</source>
        <translation>%1 has won</translation>
    </message>
    <message>
        <source>%1走 %2%</source>
        <translation>%1 to move %2%</translation>
    </message>
    <message>
        <source>深度 %1/%2 节点 %3</source>
        <translation>Depth %1/%2 nodes %3</translation>
    </message>
</context>
<context>
    <name>CAnalysisOverlay</name>
    <message>
        <source>分析中...</source>
        <translation>Analysing...</translation>
    </message>
    <message>
        <source>分析完毕</source>
        <translation>Analysis done</translation>
    </message>
</context>
<context>
    <name>CBoardActions</name>
    <message>
        <source>提示</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>悔 棋</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>保存棋谱...</source>
        <translation>Save game record...</translation>
    </message>
    <message>
        <source>打开棋谱...</source>
        <translation>Open game record...</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>标记最后一手</source>
        <translation>Mark the last move</translation>
    </message>
    <message>
        <source>显示手数</source>
        <translation>Show move numbers</translation>
    </message>
    <message>
        <source>棋谱第一手</source>
        <translation>First move of the record</translation>
    </message>
    <message>
        <source>棋谱上一手</source>
        <translation>Previous move of the record</translation>
    </message>
    <message>
        <source>棋谱下一手</source>
        <translation>Next move of the record</translation>
    </message>
    <message>
        <source>棋谱最后一手</source>
        <translation>Last move of the record</translation>
    </message>
    <message>
        <source>认输</source>
        <translation>Resign</translation>
    </message>
    <message>
        <source>网络对弈...</source>
        <translation>Network game...</translation>
    </message>
    <message>
        <source>执黑对电脑</source>
        <translation>Play black against the computer</translation>
    </message>
    <message>
        <source>执白对电脑</source>
        <translation>Play white against the computer</translation>
    </message>
    <message>
        <source>双人对弈</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>显示坐标</source>
        <translation>Show coordinates</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>从这里继续</source>
        <translation>Play on from here</translation>
    </message>
    <message>
        <source>分析</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>摆棋</source>
        <translation>Set up a position</translation>
    </message>
    <message>
        <source>换走子方</source>
        <translation>Other side to move</translation>
    </message>
    <message>
        <source>聊天...</source>
        <translation>Chat...</translation>
    </message>
</context>
<context>
    <name>CGame</name>
    <message>
        <source>这一局的胜负没能记入 INFO.INI。</source>
        <translation>The result of this game could not be written to INFO.INI.</translation>
    </message>
    <message>
        <source>这一局没能保留到下次启动。</source>
        <translation>This game could not be kept for the next start.</translation>
    </message>
    <message>
        <source>另一个程序一直锁着设置文件夹。</source>
        <translation>Another program kept the settings folder locked.</translation>
    </message>
</context>
<context>
    <name>CGameApp</name>
    <message>
        <source>玩家</source>
        <translation>Player</translation>
    </message>
</context>
<context>
    <name>CGameDlg</name>
    <message>
        <source>PelltarV1.20 单机版</source>
        <translation>PelltarV1.20 Offline</translation>
    </message>
    <message>
        <source>新游戏</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>悔 棋</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>换棋盘</source>
        <translation>Change board</translation>
    </message>
    <message>
        <source>关 于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>退 出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>玩 家:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>玩 家:%1</source>
        <translation>Player: %1</translation>
    </message>
    <message>
        <source>步数:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>步数:%1步</source>
        <translation>Steps: %1</translation>
    </message>
    <message>
        <source>用时:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>用时:%1秒</source>
        <translation>Time: %1 s</translation>
    </message>
    <message>
        <source>胜/败:</source>
        <translation>Won/lost:</translation>
    </message>
    <message>
        <source>胜/败:%1/%2</source>
        <translation>Won/lost: %1/%2</translation>
    </message>
    <message>
        <source>最短用时:</source>
        <translation>Best time:</translation>
    </message>
    <message>
        <source>最短用时:%1秒</source>
        <translation>Best time: %1 s</translation>
    </message>
    <message>
        <source>最少棋步:</source>
        <translation>Fewest steps:</translation>
    </message>
    <message>
        <source>最少棋步:%1步</source>
        <translation>Fewest steps: %1</translation>
    </message>
    <message>
        <source>玩家执黑!
</source>
        <translation>You play black!
</translation>
    </message>
    <message>
        <source>玩家执白!
</source>
        <translation>You play white!
</translation>
    </message>
    <message>
        <source>1执黑,2执白!
</source>
        <translation>1 black, 2 white!
</translation>
    </message>
    <message>
        <source>该玩家下子了!</source>
        <translation>Your move!</translation>
    </message>
    <message>
        <source>该黑子下子了!</source>
        <translation>Black&apos;s move!</translation>
    </message>
    <message>
        <source>该白子下子了!</source>
        <translation>White&apos;s move!</translation>
    </message>
    <message>
        <source>正在游戏中进行换棋盘操作
会刷新游戏进入新游戏
继续吗?</source>
        <translation>Changing the board during a game
starts a new game.
Continue?</translation>
    </message>
    <message>
        <source>提示!</source>
        <translation>Notice!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>请开始新游戏!</source>
        <translation>Please start a new game!</translation>
    </message>
    <message>
        <source>战局胜负!</source>
        <translation>Game result!</translation>
    </message>
    <message>
        <source>玩家获胜!厉害哟!
请开始新游戏!</source>
        <translation>You win! Impressive!
Please start a new game!</translation>
    </message>
    <message>
        <source>电脑获胜,努力!请开始新游戏!</source>
        <translation>The computer wins! Keep at it! Please start a new game!</translation>
    </message>
    <message>
        <source>电脑获胜!再接再厉哟!
请开始新游戏!</source>
        <translation>The computer wins! Keep trying!
Please start a new game!</translation>
    </message>
    <message>
        <source>黑棋获胜!
请开始新游戏!</source>
        <translation>Black wins!
Please start a new game!</translation>
    </message>
    <message>
        <source>白棋获胜!
请开始新游戏!</source>
        <translation>White wins!
Please start a new game!</translation>
    </message>
    <message>
        <source>真的不玩了吗?</source>
        <translation>Do you really want to stop playing?</translation>
    </message>
    <message>
        <source>棋谱 %1/%2手
←/→ 查看棋谱</source>
        <translation>Record: move %1/%2
←/→ to step through</translation>
    </message>
    <message>
        <source>黑棋</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白棋</source>
        <translation>White</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>棋谱无法保存到
%1</source>
        <translation>The game record could not be saved to
%1</translation>
    </message>
    <message>
        <source>保存棋谱</source>
        <translation>Save game record</translation>
    </message>
    <message>
        <source>打开棋谱</source>
        <translation>Open game record</translation>
    </message>
    <message>
        <source>正在游戏中打开棋谱
会结束这一局
继续吗?</source>
        <translation>Opening a game record during a game
ends this game.
Continue?</translation>
    </message>
    <message>
        <source>继续上一局吗?</source>
        <translation>Continue the last game?</translation>
    </message>
    <message>
        <source>电脑思考中...</source>
        <translation>The computer is thinking...</translation>
    </message>
    <message>
        <source>练习局不计胜负和纪录。</source>
        <translation>A practice game changes no count and no record.</translation>
    </message>
    <message>
        <source>新纪录!
</source>
        <translation>New record!
</translation>
    </message>
    <message>
        <source>用过提示的一局不创纪录。</source>
        <translation>A game that used a hint sets no record.</translation>
    </message>
    <message>
        <source>练习: 双人对弈</source>
        <translation>Practice, 2 players</translation>
    </message>
    <message>
        <source>练习: %1</source>
        <translation>Practice: %1</translation>
    </message>
    <message>
        <source>对手: %1</source>
        <translation>Opponent: %1</translation>
    </message>
    <message>
        <source>这一局还没下完。
开始新游戏吗?</source>
        <translation>This game is not over.
Start a new game?</translation>
    </message>
    <message>
        <source>这一局还没下完。
放弃它算输一局。
开始新游戏吗?</source>
        <translation>This game is not over.
Giving it up counts as a loss.
Start a new game?</translation>
    </message>
    <message>
        <source>正在游戏中进行换棋盘操作
会放弃这一局, 算输一局
继续吗?</source>
        <translation>Changing the board during a game
gives this game up, which counts as a loss.
Continue?</translation>
    </message>
    <message>
        <source>正在游戏中打开棋谱
会放弃这一局, 算输一局
继续吗?</source>
        <translation>Opening a game record during a game
gives this game up, which counts as a loss.
Continue?</translation>
    </message>
    <message>
        <source>已请求新游戏,
等待对方...</source>
        <translation>New game asked,
waiting...</translation>
    </message>
    <message>
        <source>已请求悔棋,
等待对方...</source>
        <translation>Undo asked,
waiting...</translation>
    </message>
    <message>
        <source>对方请求悔棋,同意吗?</source>
        <translation>The other player asks to undo. Agree?</translation>
    </message>
    <message>
        <source>对方请求开始新游戏,同意吗?</source>
        <translation>The other player asks for a new game. Agree?</translation>
    </message>
    <message>
        <source>网络对弈</source>
        <translation>Network game</translation>
    </message>
    <message>
        <source>对方不同意悔棋。</source>
        <translation>The other player declined the undo.</translation>
    </message>
    <message>
        <source>对方不同意开始新游戏。</source>
        <translation>The other player declined a new game.</translation>
    </message>
    <message>
        <source>不继续上一局就是放弃它,
算输一局。确定放弃吗?</source>
        <translation>Not going on with the last game gives it up,
which counts as a loss. Give it up?</translation>
    </message>
    <message>
        <source>正在游戏中开始摆棋
会结束这一局
继续吗?</source>
        <translation>Setting up a position during a game
ends this game.
Continue?</translation>
    </message>
    <message>
        <source>正在游戏中开始摆棋
会放弃这一局, 算输一局
继续吗?</source>
        <translation>Setting up a position during a game
gives this game up, which counts as a loss.
Continue?</translation>
    </message>
    <message>
        <source>这个局面不能接着下:
黑方走时黑子与白子一样多,
白方走时黑子多一个, 且没有五连。</source>
        <translation>No game can be played on from this position:
with Black to move both sides need as many stones,
with White to move Black one more, and no five.</translation>
    </message>
    <message>
        <source>禁手</source>
        <translation>Forbidden point</translation>
    </message>
    <message>
        <source>网络对弈的模块无法载入, 不能进行网络对弈。
%1</source>
        <translation>The network game's module cannot be loaded, so there is no network game.
%1</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>帮助文件 %1 无法读取。</source>
        <translation>The help file %1 cannot be read.</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CHostedGame</name>
    <message>
        <source>%1 没有在 %2 秒内走棋。</source>
        <translation>%1 did not move within %2 s.</translation>
    </message>
    <message>
        <source>%1 的回答不是一手棋: &quot;%2&quot;。</source>
        <translation>%1 answered with no move: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 走了不合规则的一手: %2。</source>
        <translation>%1 played an illegal move: %2.</translation>
    </message>
    <message>
        <source>无法启动引擎 %1。</source>
        <translation>The engine %1 could not be started.</translation>
    </message>
    <message>
        <source>%1 没有回应 START 命令。</source>
        <translation>%1 did not answer START.</translation>
    </message>
    <message>
        <source>%1 拒绝了 START 命令: &quot;%2&quot;。</source>
        <translation>%1 refused START: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 崩溃了。</source>
        <translation>%1 crashed.</translation>
    </message>
    <message>
        <source>%1 意外退出 (退出码 %2)。</source>
        <translation>%1 quit unexpectedly (exit code %2).</translation>
    </message>
    <message>
        <source>引擎判负, 玩家获胜!</source>
        <translation>The engine loses: the player wins!</translation>
    </message>
    <message>
        <source>这一局没有结果, 棋子留在棋盘上。</source>
        <translation>The game has no result; the stones stay on the board.</translation>
    </message>
    <message>
        <source>引擎已停止</source>
        <translation>Engine stopped</translation>
    </message>
    <message>
        <source>与其他引擎的对局不计胜负和纪录。</source>
        <translation>Games against another engine count no wins, losses or records.</translation>
    </message>
</context>
<context>
    <name>CLinkLabel</name>
    <message>
        <source>系统资源不足。</source>
        <translation>The system is out of resources.</translation>
    </message>
    <message>
        <source>找不到指定的文件。</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>找不到指定的文件夹。</source>
        <translation>The folder was not found.</translation>
    </message>
    <message>
        <source>没有打开它的权限。</source>
        <translation>Access to it was denied.</translation>
    </message>
    <message>
        <source>没有可以打开它的程序。</source>
        <translation>No program is set up to open it.</translation>
    </message>
    <message>
        <source>未知错误 (%1)。</source>
        <translation>Unknown error (%1).</translation>
    </message>
    <message>
        <source>无法打开链接:

%1</source>
        <translation>Unable to open the link:

%1</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>CNetChatDlg</name>
    <message>
        <source>聊天</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>我: %1</source>
        <translation>Me: %1</translation>
    </message>
    <message>
        <source>对方不在线,发不出消息。</source>
        <translation>The other player is not connected: nothing can be sent.</translation>
    </message>
</context>
<context>
    <name>CNetDlg</name>
    <message>
        <source>网络对弈</source>
        <translation>Network game</translation>
    </message>
    <message>
        <source>主持一局</source>
        <translation>Host a game</translation>
    </message>
    <message>
        <source>端口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>我执黑</source>
        <translation>I play black</translation>
    </message>
    <message>
        <source>对方执黑</source>
        <translation>The joiner plays black</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>At random</translation>
    </message>
    <message>
        <source>第一局:</source>
        <translation>First game:</translation>
    </message>
    <message>
        <source>开始主持</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>加入一局</source>
        <translation>Join a game</translation>
    </message>
    <message>
        <source>地址:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>加入码:</source>
        <translation>Join code:</translation>
    </message>
    <message>
        <source>加入</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>端口 %1 用不了,请换一个。</source>
        <translation>Port %1 cannot be used; choose another.</translation>
    </message>
    <message>
        <source>地址: %1
端口: %2
加入码: %3</source>
        <translation>Address: %1
Port: %2
Join code: %3</translation>
    </message>
    <message>
        <source>等待对方加入...</source>
        <translation>Waiting for the other player to join...</translation>
    </message>
    <message>
        <source>请填写地址和四位加入码。</source>
        <translation>Fill in the address and the four-digit join code.</translation>
    </message>
    <message>
        <source>连接中...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>网络对弈已结束。</source>
        <translation>The network game has ended.</translation>
    </message>
</context>
<context>
    <name>CNetGame</name>
    <message>
        <source>对方</source>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>你执黑!
</source>
        <translation>You play black!
</translation>
    </message>
    <message>
        <source>你执白!
</source>
        <translation>You play white!
</translation>
    </message>
    <message>
        <source>你获胜!</source>
        <translation>You win!</translation>
    </message>
    <message>
        <source>对方获胜!</source>
        <translation>Opponent wins!</translation>
    </message>
    <message>
        <source>连接已断开</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>该你下子了!</source>
        <translation>Your move!</translation>
    </message>
    <message>
        <source>等待对方...</source>
        <translation>Waiting for opponent...</translation>
    </message>
    <message>
        <source>对方认输,你获胜!</source>
        <translation>The opponent resigned: you win!</translation>
    </message>
    <message>
        <source>你认输了,对方获胜!</source>
        <translation>You resigned: the opponent wins!</translation>
    </message>
    <message>
        <source>你获胜!厉害哟!</source>
        <translation>You win! Well played!</translation>
    </message>
    <message>
        <source>对方获胜!再接再厉哟!</source>
        <translation>The opponent wins! Keep trying!</translation>
    </message>
    <message>
        <source>连接不上:那里没有等待加入的游戏。</source>
        <translation>Cannot connect: no game is waiting there.</translation>
    </message>
    <message>
        <source>连接已断开。</source>
        <translation>The connection was lost.</translation>
    </message>
    <message>
        <source>对方几秒钟没有回应,连接已断开。</source>
        <translation>No answer from the other side for a few seconds: the connection was closed.</translation>
    </message>
    <message>
        <source>对方发来的一行太长,连接已断开。</source>
        <translation>The other side sent a line that is too long: the connection was closed.</translation>
    </message>
    <message>
        <source>对方发来无法识别的内容,连接已断开。</source>
        <translation>The other side sent something unreadable: the connection was closed.</translation>
    </message>
    <message>
        <source>对方发来的内容太多太快,连接已断开。</source>
        <translation>The other side sent too much too fast: the connection was closed.</translation>
    </message>
    <message>
        <source>加入码不对,连接已断开。</source>
        <translation>Wrong join code: the connection was closed.</translation>
    </message>
    <message>
        <source>对方的游戏版本不同,无法对弈。</source>
        <translation>The other side runs another version of the game.</translation>
    </message>
    <message>
        <source>对方正在和别人对弈。</source>
        <translation>The host is playing with someone else.</translation>
    </message>
    <message>
        <source>对方已离开。</source>
        <translation>The other player has left.</translation>
    </message>
    <message>
        <source>对方的棋步不合规则,连接已断开。</source>
        <translation>The other side made an illegal move: the connection was closed.</translation>
    </message>
    <message>
        <source>网络对弈已结束。</source>
        <translation>The network game has ended.</translation>
    </message>
    <message>
        <source>对 手:%1</source>
        <translation>Opponent: %1</translation>
    </message>
    <message>
        <source>对方认为这边发去的内容不合规则,断开了连接。</source>
        <translation>The other side found a fault in what was sent from here and closed the connection.</translation>
    </message>
    <message>
        <source>对方几秒钟没有收到这边的消息,断开了连接。</source>
        <translation>The other side heard nothing from here for a few seconds and closed the connection.</translation>
    </message>
    <message>
        <source>对方用同一加入码再次加入后,这局接着下。</source>
        <translation>The game goes on once the other player joins again with the same code.</translation>
    </message>
    <message>
        <source>用同一地址、端口和加入码再次加入 (Ctrl+L),这局接着下。</source>
        <translation>Join again with the same address, port and code (Ctrl+L) to go on with the game.</translation>
    </message>
    <message>
        <source>有人用不对的加入码来加入,已拒绝。</source>
        <translation>Someone tried to join with a wrong code and was turned away.</translation>
    </message>
    <message>
        <source>又有人来加入,这边正在对弈,已拒绝。</source>
        <translation>Someone else tried to join during the game and was turned away.</translation>
    </message>
</context>
<context>
    <name>CQtFileDialogs</name>
    <message>
        <source>PSQ 棋谱 (*.psq *.PSQ);;所有文件 (*)</source>
        <translation>PSQ game records (*.psq *.PSQ);;All files (*)</translation>
    </message>
    <message>
        <source>打开棋谱</source>
        <translation>Open game record</translation>
    </message>
    <message>
        <source>保存棋谱</source>
        <translation>Save game record</translation>
    </message>
    <message>
        <source>选择引擎</source>
        <translation>Choose engine</translation>
    </message>
    <message>
        <source>所有文件 (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>CRuleTexts</name>
    <message>
        <source>标准</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>连珠</source>
        <translation>Renju</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Free-style</translation>
    </message>
    <message>
        <source>%1 (恰好五连才胜)</source>
        <translation>%1 (exactly five wins)</translation>
    </message>
    <message>
        <source>%1 (黑棋有禁手)</source>
        <translation>%1 (black has forbidden points)</translation>
    </message>
    <message>
        <source>%1 (五连或长连胜)</source>
        <translation>%1 (five or more wins)</translation>
    </message>
    <message>
        <source>规则: %1</source>
        <translation>Rule: %1</translation>
    </message>
    <message>
        <source>下在这里会成长连 (六子或更多连成一线)。</source>
        <translation>a stone here makes an overline (six or more in a row).</translation>
    </message>
    <message>
        <source>下在这里会成四四 (同时成两个四)。</source>
        <translation>a stone here makes a double four (two fours at once).</translation>
    </message>
    <message>
        <source>下在这里会成三三 (同时成两个活三)。</source>
        <translation>a stone here makes a double three (two open threes at once).</translation>
    </message>
    <message>
        <source>这是黑棋的禁手点: %1
连珠规则下黑棋不能下在这里, 请另选一点。</source>
        <translation>This point is forbidden to black: %1
Under renju black may not play here; choose another point.</translation>
    </message>
</context>
<context>
    <name>CSettingsDlg</name>
    <message>
        <source>功能设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>玩家名:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source> 启用老板键(SHIFT)</source>
        <translation> Enable boss key (SHIFT)</translation>
    </message>
    <message>
        <source>模式选择</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>人先机后</source>
        <translation>You first</translation>
    </message>
    <message>
        <source>机先人后</source>
        <translation>Computer first</translation>
    </message>
    <message>
        <source>双人对弈</source>
        <translation>Two players</translation>
    </message>
    <message>
        <source>电脑智商</source>
        <translation>Computer level</translation>
    </message>
    <message>
        <source>弱智</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>聪明</source>
        <translation>Smart</translation>
    </message>
    <message>
        <source>大师</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source> 音效</source>
        <translation> Sound</translation>
    </message>
    <message>
        <source>网络对弈</source>
        <translation>Network game</translation>
    </message>
    <message>
        <source>这一局还在进行: 改动从下一局开始生效。</source>
        <translation>A game is in play: the changes apply from the next game.</translation>
    </message>
    <message>
        <source>其他引擎</source>
        <translation>Other engine</translation>
    </message>
    <message>
        <source>选择...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>不能作为引擎运行: %1</source>
        <translation>Cannot run as an engine: %1</translation>
    </message>
    <message>
        <source>引擎: 未选择</source>
        <translation>Engine: none chosen</translation>
    </message>
    <message>
        <source>引擎: %1</source>
        <translation>Engine: %1</translation>
    </message>
    <message>
        <source>规则:</source>
        <translation>Rule:</translation>
    </message>
    <message>
        <source>另一个游戏正在写 INFO.INI，设置还没有保存。
请稍后再按确定。</source>
        <translation>Another game is writing INFO.INI; the settings are not saved yet.
Press OK again in a moment.</translation>
    </message>
    <message>
        <source>INFO.INI 不能写入，设置没有保存。</source>
        <translation>INFO.INI cannot be written; the settings are not saved.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help.txt</source>
        <extracomment>The file name of the help text in this language, beside the program.</extracomment>
        <translation>help_en.txt</translation>
    </message>
</context>
<context>
    <name>PsqFault</name>
    <message>
        <source>棋谱文件太大 (超过 64 KB), 不是棋谱。</source>
        <translation>The file is too large (over 64 KB) to be a game record.</translation>
    </message>
    <message>
        <source>无法读取棋谱文件。</source>
        <translation>The game record file cannot be read.</translation>
    </message>
    <message>
        <source>这不是 PSQ 棋谱: 第一行应为 &quot;Piskvorky 15x15, ...&quot;。</source>
        <translation>This is not a PSQ game record: its first line should read &quot;Piskvorky 15x15, ...&quot;.</translation>
    </message>
    <message>
        <source>这是 %1x%2 棋盘的棋谱, 本游戏的棋盘是 15x15。</source>
        <translation>This is a record of a game on a %1x%2 board; this game&apos;s board is 15x15.</translation>
    </message>
    <message>
        <source>棋谱第 %1 行的点不在 15x15 棋盘上。</source>
        <translation>Line %1 of the record names a point off the 15x15 board.</translation>
    </message>
    <message>
        <source>棋谱第 %1 行的点已经下过子。</source>
        <translation>Line %1 of the record names a point that already holds a stone.</translation>
    </message>
    <message>
        <source>棋谱超过 225 步 (第 %1 行)。</source>
        <translation>The record has more than 225 moves (line %1).</translation>
    </message>
    <message>
        <source>棋谱第 %1 行无法识别。</source>
        <translation>Line %1 of the record cannot be understood.</translation>
    </message>
</context>
</TS>
