<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>Tessivar</name>
    <message>
        <source>警告!请关闭其它应用程序，重新运行本系统！</source>
        <translation>Warning! Please close other programs and run this system again!</translation>
    </message>
    <message>
        <source> 错误！文件扩展名有误</source>
        <translation> Error! Wrong file name extension</translation>
    </message>
    <message>
        <source> 错误！不能打开文件</source>
        <translation> Error! Cannot open the file</translation>
    </message>
    <message>
        <source>错误！垩白设置错误，请重新设置！</source>
        <translation>Error! Wrong chalk setting, please set it again!</translation>
    </message>
    <message>
        <source>背景设置错误：取到的颜色 %1 有分量大于 90</source>
        <translation>Wrong background: the colour taken, %1, has a component above 90</translation>
    </message>
    <message>
        <source>背景设置错误：取到的颜色 %1 与垩白颜色 %2 太接近</source>
        <translation>Wrong background: the colour taken, %1, is too close to the chalk colour %2</translation>
    </message>
    <message>
        <source>垩白设置错误：取到的颜色 %1 与背景颜色 %2 太接近</source>
        <translation>Wrong chalk: the colour taken, %1, is too close to the background colour %2</translation>
    </message>
    <message>
        <source>背景设置错误：背景颜色 %2 有分量大于 90，未采用取到的颜色 %1</source>
        <translation>Wrong background: %2 has a component above 90; the colour taken, %1, is not used</translation>
    </message>
    <message>
        <source>错误！垩白识别错误，请重新选择颜色！</source>
        <translation>Error! Chalk not recognised, please choose the colour again!</translation>
    </message>
    <message>
        <source>错误！垩白设置错误，请重新选择！</source>
        <translation>Error! Wrong chalk setting, please choose again!</translation>
    </message>
    <message>
        <source>错误！垩白设置错误，请重新选择。</source>
        <translation>Error! Wrong chalk setting, please choose again.</translation>
    </message>
    <message>
        <source>警告！背景颜色设置错误，请重新选择背景颜色！</source>
        <translation>Warning! Wrong background colour, please choose the background colour again!</translation>
    </message>
    <message>
        <source> 错误！不能打开图片文件：</source>
        <translation> Error! Cannot open the picture file: </translation>
    </message>
    <message>
        <source> 错误！不能打开图片文件：%1</source>
        <translation> Error! Cannot open the picture file: %1</translation>
    </message>
    <message>
        <source> 错误！不能保存文件：</source>
        <translation> Error! Cannot save the file: </translation>
    </message>
    <message>
        <source> 错误！不能保存文件：%1</source>
        <translation> Error! Cannot save the file: %1</translation>
    </message>
    <message>
        <source> 已存在，要替换它吗？</source>
        <translation> already exists. Replace it?</translation>
    </message>
    <message>
        <source>%1 已存在，要替换它吗？</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <source>结果尚未保存，是否保存？</source>
        <translation>The result has not been saved. Save it?</translation>
    </message>
    <message>
        <source>路径不存在：%1</source>
        <translation>The folder does not exist: %1</translation>
    </message>
    <message>
        <source>打开待分析的图片</source>
        <translation>Open a picture to analyse</translation>
    </message>
    <message>
        <source>打开垩白分析文件</source>
        <translation>Open a chalk analysis file</translation>
    </message>
    <message>
        <source>设置背景颜色</source>
        <translation>Set the background colour</translation>
    </message>
    <message>
        <source>请您手动设置垩白颜色范围</source>
        <translation>Please set the chalk colour range by hand</translation>
    </message>
    <message>
        <source>刷新背景设置</source>
        <translation>Refresh bkgd</translation>
    </message>
    <message>
        <source>刷新垩白设置</source>
        <translation>Refresh chalk</translation>
    </message>
    <message>
        <source>统计垩白度</source>
        <translation>Count the chalk degree</translation>
    </message>
    <message>
        <source>正在统计！请稍侯......</source>
        <translation>Counting! Please wait......</translation>
    </message>
    <message>
        <source>米粒共： %1 单位,垩白共： %2 单位,垩白度为： %3%！</source>
        <translation>Grain: %1 units, chalk: %2 units, chalk degree: %3%!</translation>
    </message>
    <message>
        <source>Bmp File (*.bmp)|*.bmp|</source>
        <translation>Bmp File (*.bmp)|*.bmp|</translation>
    </message>
    <message>
        <source>垩白分析文件 (*.tvr)|*.tvr|</source>
        <translation>Chalk analysis file (*.tvr)|*.tvr|</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;将图片文件路径名和背景设置、垩白设置、统计结果保存为文件</source>
        <translation>&#9;&#9;&#9;&#9;Save picture path, settings and result to a file</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;打开一个已经统计过的垩白分析文件</source>
        <translation>&#9;&#9;&#9;&#9;Open a chalk analysis file counted before</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;打开一个BMP图片文件</source>
        <translation>&#9;&#9;&#9;&#9;Open a BMP picture file</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;有关本软件的详细信息</source>
        <translation>&#9;&#9;&#9;&#9;About this program</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;有关本软件的使用帮助</source>
        <translation>&#9;&#9;&#9;&#9;Help on using this program</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;关闭应用程序</source>
        <translation>&#9;&#9;&#9;&#9;Close the program</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;设置背景颜色</source>
        <translation>&#9;&#9;&#9;&#9;Set the background colour</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;设置垩白颜色</source>
        <translation>&#9;&#9;&#9;&#9;Set the chalk colour</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;根据背景和垩白设置，统计垩白比例</source>
        <translation>&#9;&#9;&#9;&#9;Count the chalk proportion from both settings</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;可以手工修改背景的红色值</source>
        <translation>&#9;&#9;&#9;&#9;The background&apos;s red value can be changed by hand</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;可以手工修改背景的绿色值</source>
        <translation>&#9;&#9;&#9;&#9;The background&apos;s green value can be changed by hand</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;可以手工修改背景的蓝色值</source>
        <translation>&#9;&#9;&#9;&#9;The background&apos;s blue value can be changed by hand</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;可以手工修改垩白的红色值</source>
        <translation>&#9;&#9;&#9;&#9;The chalk&apos;s red value can be changed by hand</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;可以手工修改垩白的绿色值</source>
        <translation>&#9;&#9;&#9;&#9;The chalk&apos;s green value can be changed by hand</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;可以手工修改垩白的蓝色值</source>
        <translation>&#9;&#9;&#9;&#9;The chalk&apos;s blue value can be changed by hand</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;刷新背景设置</source>
        <translation>&#9;&#9;&#9;&#9;Refresh the background setting</translation>
    </message>
    <message>
        <source>&#9;&#9;&#9;&#9;刷新垩白设置</source>
        <translation>&#9;&#9;&#9;&#9;Refresh the chalk setting</translation>
    </message>
    <message>
        <source>Tessivar</source>
        <translation>Tessivar</translation>
    </message>
    <message>
        <source>打开图片</source>
        <translation>Open BMP</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>背景设置</source>
        <translation>Set bkgd</translation>
    </message>
    <message>
        <source>垩白设置</source>
        <translation>Set chalk</translation>
    </message>
    <message>
        <source>开始统计</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>RED</source>
        <translation>RED</translation>
    </message>
    <message>
        <source>BLU</source>
        <translation>BLU</translation>
    </message>
    <message>
        <source>GRE</source>
        <translation>GRE</translation>
    </message>
    <message>
        <source>Spin1</source>
        <translation>Spin1</translation>
    </message>
    <message>
        <source>Spin2</source>
        <translation>Spin2</translation>
    </message>
    <message>
        <source>Spin3</source>
        <translation>Spin3</translation>
    </message>
    <message>
        <source>关于 Tessivar(&amp;A)...</source>
        <translation>&amp;About Tessivar...</translation>
    </message>
    <message>
        <source>Tessivar 垩白度分析系统　　Tessivar 开发者研制</source>
        <translation>Tessivar chalk degree analysis system    made by the Tessivar developers</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Tessivar 1.0 版</source>
        <translation>Tessivar 1.0</translation>
    </message>
    <message>
        <source>Tessivar1.0</source>
        <translation>Tessivar1.0</translation>
    </message>
    <message>
        <source>Tessivar 开发者研制</source>
        <translation>Made by the Tessivar developers</translation>
    </message>
    <message>
        <source>版权所有 (C) Tessivar 及其开发者</source>
        <translation>Copyright (C) Tessivar and its developers</translation>
    </message>
    <message>
        <source>感谢参与测试的各稻米品质检测实验室</source>
        <translation>Thanks to the rice-quality labs that helped test it</translation>
    </message>
    <message>
        <source>稻米垩白是衡量稻米品质的重要性状。以往垩白大多凭肉眼观察判断，主观性强，难以做到准确和可重复。本系统读取数字化的米粒图片，快速、客观、准确地测定样品的垩白度，结果与农业标准NY147-88所定义的垩白度一致，可与现行方法的测定结果相互比较。</source>
        <translation>Chalkiness is a key trait of rice quality. Judged by eye, it is subjective and hard to measure accurately or repeatably. This system reads digitised pictures of grains and measures a sample&apos;s chalk degree quickly, objectively and accurately, as defined by agricultural standard NY147-88, so its results compare with those of the current method.</translation>
    </message>
    <message>
        <source>错误！不能打开文件: &quot;%1&quot;</source>
        <translation>Error! Cannot open the file: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>错误！垩白设置错误，请重新设置！ (background %1 with chalk %2)</source>
        <translation>Error! Wrong chalk setting, please set it again! (background %1 with chalk %2)</translation>
    </message>
    <message>
        <source>粒数： %1 粒,垩白粒： %2 粒,垩白粒率： %3,垩白大小： %4,垩白度： %5,面积垩白度： %6,平均粒长： %7,平均粒宽： %8,长宽比： %9,未计：%10</source>
        <translation>Grains: %1, chalky grains: %2, chalky grain rate: %3, chalk size: %4, chalk degree: %5, area chalk degree: %6, mean length: %7, mean width: %8, length/width: %9, left out: %10</translation>
    </message>
    <message>
        <source>边缘 %1 个、碎屑 %2 个、粘连 %3 个（约 %4 粒）</source>
        <translation>%1 at the edge, %2 specks, %3 clusters (about %4 grains)</translation>
    </message>
    <message>
        <source>%1 毫米</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 像素</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>粒数 %1 粒，垩白粒 %2 粒</source>
        <translation>Grains %1, chalky %2</translation>
    </message>
    <message>
        <source>垩白粒率 %1</source>
        <translation>Chalky grain rate %1</translation>
    </message>
    <message>
        <source>垩白大小 %1</source>
        <translation>Chalk size %1</translation>
    </message>
    <message>
        <source>垩白度 %1</source>
        <translation>Chalk degree %1</translation>
    </message>
    <message>
        <source>面积垩白度 %1</source>
        <translation>Area chalk degree %1</translation>
    </message>
    <message>
        <source>平均粒长 %1，粒宽 %2</source>
        <translation>Mean length %1, width %2</translation>
    </message>
    <message>
        <source>长宽比 %1</source>
        <translation>Length/width %1</translation>
    </message>
    <message>
        <source>未计：%1</source>
        <translation>Left out: %1</translation>
    </message>
    <message>
        <source>垩白粒</source>
        <translation>Chalky</translation>
    </message>
    <message>
        <source>无垩白粒</source>
        <translation>Not chalky</translation>
    </message>
    <message>
        <source>未计</source>
        <translation>Left out</translation>
    </message>
    <message>
        <source>错误！报告打印失败！</source>
        <translation>Error! The report could not be printed!</translation>
    </message>
    <message>
        <source>垩白度测定报告</source>
        <translation>Chalk degree report</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Made at</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>像素</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>分析文件</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>垩白颜色</source>
        <translation>Chalk</translation>
    </message>
    <message>
        <source>统计结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>未统计：显示的图片尚未按当前设置进行统计（开始统计），本报告不含结果和数据。</source>
        <translation>Not counted: the picture shown has not been counted with the current settings (Count), so this report holds no result and no figures.</translation>
    </message>
    <message>
        <source>逐粒分析</source>
        <translation>Grain by grain</translation>
    </message>
    <message>
        <source>本次统计没有逐粒分析。</source>
        <translation>This count has no grain-by-grain analysis.</translation>
    </message>
    <message>
        <source>米粒数</source>
        <translation>Grains</translation>
    </message>
    <message>
        <source>垩白粒数</source>
        <translation>Chalky grains</translation>
    </message>
    <message>
        <source>垩白粒率</source>
        <translation>Chalky grain rate</translation>
    </message>
    <message>
        <source>垩白大小</source>
        <translation>Chalk size</translation>
    </message>
    <message>
        <source>垩白度</source>
        <translation>Chalk degree</translation>
    </message>
    <message>
        <source>面积垩白度</source>
        <translation>Area chalk degree</translation>
    </message>
    <message>
        <source>平均粒长</source>
        <translation>Mean length</translation>
    </message>
    <message>
        <source>平均粒宽</source>
        <translation>Mean width</translation>
    </message>
    <message>
        <source>平均长宽比</source>
        <translation>Mean length/width</translation>
    </message>
    <message>
        <source>未计入的对象</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>边缘</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>碎屑</source>
        <translation>Speck</translation>
    </message>
    <message>
        <source>粘连</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>约</source>
        <translation>~</translation>
    </message>
    <message>
        <source>粒</source>
        <translation>grains</translation>
    </message>
    <message>
        <source>垩白比例分布（每粒，%）</source>
        <translation>Chalk share per grain (%)</translation>
    </message>
    <message>
        <source>粒长分布</source>
        <translation>Grain lengths</translation>
    </message>
    <message>
        <source>粒数</source>
        <translation>Grains</translation>
    </message>
    <message>
        <source>逐粒数据</source>
        <translation>Grain data</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>面积</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>垩白面积</source>
        <translation>Chalk area</translation>
    </message>
    <message>
        <source>垩白比例 %</source>
        <translation>Chalk %</translation>
    </message>
    <message>
        <source>粒长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>粒宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <source>米粒</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>垩白度测定汇总</source>
        <translation>Chalk degree summary</translation>
    </message>
    <message>
        <source>输入</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>米粒像素</source>
        <translation>Grain pixels</translation>
    </message>
    <message>
        <source>垩白像素</source>
        <translation>Chalk pixels</translation>
    </message>
    <message>
        <source>结果垩白度</source>
        <translation>Chalk degree</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>输入数</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>阈值</source>
        <translation>min</translation>
    </message>
    <message>
        <source>未统计：统计未能完成，本报告不含结果和数据。</source>
        <translation>Not counted: the count did not finish, so this report holds no result and no figures.</translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <source>-|+|适合|1:1</source>
        <translation>-|+|Fit|1:1</translation>
    </message>
    <message>
        <source>标注</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>颗粒表</source>
        <translation>Grains</translation>
    </message>
    <message>
        <source>米粒 </source>
        <translation>Grains </translation>
    </message>
    <message>
        <source>，垩白粒 </source>
        <translation>, chalky </translation>
    </message>
    <message>
        <source>，垩白粒率 </source>
        <translation>, rate </translation>
    </message>
    <message>
        <source>，垩白大小 </source>
        <translation>, size </translation>
    </message>
    <message>
        <source>，垩白度 </source>
        <translation>, degree </translation>
    </message>
    <message>
        <source>；未计入 </source>
        <translation>; out </translation>
    </message>
    <message>
        <source> 个：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>边缘 </source>
        <translation>edge </translation>
    </message>
    <message>
        <source>碎屑 </source>
        <translation>specks </translation>
    </message>
    <message>
        <source>粘连 </source>
        <translation>clusters </translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>面积(像素)</source>
        <translation>Area (px)</translation>
    </message>
    <message>
        <source>垩白比例(%)</source>
        <translation>Chalk share (%)</translation>
    </message>
    <message>
        <source>长(像素)</source>
        <translation>Length (px)</translation>
    </message>
    <message>
        <source>宽(像素)</source>
        <translation>Width (px)</translation>
    </message>
    <message>
        <source>长(mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>宽(mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>导出 CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)|*.csv|</source>
        <translation>CSV file (*.csv)|*.csv|</translation>
    </message>
    <message>
        <source> 错误！不能保存颗粒表：</source>
        <translation> Error! Cannot save the grain table: </translation>
    </message>
    <message>
        <source> 错误！不能保存颗粒表：%1</source>
        <translation> Error! Cannot save the grain table: %1</translation>
    </message>
    <message>
        <source>颗粒表已导出到：</source>
        <translation>Grain table exported to: </translation>
    </message>
    <message>
        <source>颗粒表已导出到：%1</source>
        <translation>Grain table exported to: %1</translation>
    </message>
    <message>
        <source>警告！内存不足，未能完成逐粒分析。</source>
        <translation>Warning! Not enough memory for the grain-by-grain analysis.</translation>
    </message>
    <message>
        <source>粘连%1粒</source>
        <translation>Cluster of %1</translation>
    </message>
    <message>
        <source>%1 %2，%3 %4，%5 %6</source>
        <translation>%1 %2, %3 %4, %5 %6</translation>
    </message>
    <message>
        <source>（%1 %2 %3）</source>
        <translation> (%1 %2 %3)</translation>
    </message>
    <message>
        <source>（%1 × %2 mm，%3 dpi）</source>
        <translation> (%1 × %2 mm, %3 dpi)</translation>
    </message>
    <message>
        <source>%1 %2 · %3：%4 · %5：%6</source>
        <translation>%1 %2 · %3: %4 · %5: %6</translation>
    </message>
</context>
</TS>
