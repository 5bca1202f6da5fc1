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
        <translation>Reported</translation>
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
        <translation>Left out</translation>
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
        <source>边缘 %1，碎屑 %2，粘连 %3</source>
        <translation>%1 at the edge, %2 too small, %3 touching</translation>
    </message>
    <message>
        <source>（约 %1 粒）</source>
        <translation> (about %1 grains)</translation>
    </message>
    <message>
        <source>垩白粒 ≥ %1%</source>
        <translation>Chalky ≥ %1%</translation>
    </message>
    <message>
        <source>编号图</source>
        <translation>Numbered picture</translation>
    </message>
    <message>
        <source>各对象的编号见编号图（第 2 页）</source>
        <translation>The objects&apos; numbers are on the numbered picture (page 2)</translation>
    </message>
    <message>
        <source>检验员签字</source>
        <translation>Operator&apos;s signature</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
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
        <source>程序</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>制表时间</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>垩白阈值</source>
        <translation>Chalk thresholds</translation>
    </message>
    <message>
        <source>容差</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>未选取：打开图片时的设置</source>
        <translation>Not picked: as Open picture sets it</translation>
    </message>
    <message>
        <source>按各自保存的背景颜色和垩白颜色测定</source>
        <translation>Measured with the background and chalk colours each file stores</translation>
    </message>
    <message>
        <source>碎屑系数</source>
        <translation>Speck factor</translation>
    </message>
    <message>
        <source>粘连系数</source>
        <translation>Cluster factor</translation>
    </message>
    <message>
        <source>最小米粒面积（像素）</source>
        <translation>Smallest grain area (pixels)</translation>
    </message>
    <message>
        <source>垩白粒的垩白比例下限（%）</source>
        <translation>Chalk share that makes a grain chalky (%)</translation>
    </message>
    <message>
        <source>分辨率（dpi）</source>
        <translation>Resolution (dpi)</translation>
    </message>
    <message>
        <source>图片文件自带（未记录时为未知）</source>
        <translation>The picture file&apos;s own (unknown where it records none)</translation>
    </message>
    <message>
        <source>方法</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>米粒像素：某一分量与背景颜色相差超过容差的像素；垩白像素：每一分量都不低于垩白阈值的像素。</source>
        <translation>Grain pixels: pixels with a component that differs from the background colour&apos;s by more than the tolerance; chalk pixels: pixels with every component at or above the chalk thresholds.</translation>
    </message>
    <message>
        <source>对象：米粒像素的 8 连通区域。触及图片边框的是边缘对象；参考面积是其余不少于 30 像素的对象面积的中位数；小于参考面积 × 碎屑系数的是碎屑，大于参考面积 × 粘连系数的是粘连；三者都不计入样品的数字，其余为米粒。</source>
        <translation>Objects: 8-connected regions of grain pixels. Objects touching the picture&apos;s border are edge objects; the reference area is the median area of the other objects of at least 30 pixels; objects under reference area × speck factor are specks, over reference area × cluster factor clusters; none of these count in the sample&apos;s figures, every other object is a grain.</translation>
    </message>
    <message>
        <source>垩白比例达到下限的米粒是垩白粒。粒长、粒宽是对象像素沿其主轴和垂直于主轴的跨度（加一像素）。</source>
        <translation>A grain whose chalk share reaches that share is chalky. Length and width are the extents of an object&apos;s pixels along its principal axis and across it (plus one pixel).</translation>
    </message>
    <message>
        <source>各列的含义</source>
        <translation>What each column means</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>工作表</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>含义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>命令行给出的输入：图片或分析文件</source>
        <translation>The input as given: a picture or an analysis file</translation>
    </message>
    <message>
        <source>所测图片的绝对路径</source>
        <translation>The absolute path of the picture measured</translation>
    </message>
    <message>
        <source>米粒像素数（结果行的米粒共）</source>
        <translation>Grain pixels (the result line&apos;s grain count)</translation>
    </message>
    <message>
        <source>垩白像素数（结果行的垩白共）</source>
        <translation>Chalk pixels (the result line&apos;s chalk count)</translation>
    </message>
    <message>
        <source>结果行的垩白度（%）：垩白像素 / 米粒像素 × 100</source>
        <translation>The result line&apos;s chalk degree (%): chalk pixels / grain pixels × 100</translation>
    </message>
    <message>
        <source>输入未能测定、或其输出未能写入的原因</source>
        <translation>Why the input could not be measured, or its output not written</translation>
    </message>
    <message>
        <source>米粒数：不含边缘对象、碎屑和粘连</source>
        <translation>Grains: edge objects, specks and clusters left out</translation>
    </message>
    <message>
        <source>垩白粒率（%）：垩白粒数 / 米粒数 × 100</source>
        <translation>Chalky grain rate (%): chalky grains / grains × 100</translation>
    </message>
    <message>
        <source>垩白大小（%）：垩白粒的平均垩白比例</source>
        <translation>Chalk size (%): the chalky grains&apos; mean chalk share</translation>
    </message>
    <message>
        <source>垩白度（%）：垩白粒率 × 垩白大小 / 100</source>
        <translation>Chalkiness degree (%): chalky grain rate × chalk size / 100</translation>
    </message>
    <message>
        <source>面积垩白度（%）：米粒的垩白面积 / 米粒的面积 × 100</source>
        <translation>Area chalkiness (%): the grains&apos; chalk area / their area × 100</translation>
    </message>
    <message>
        <source>平均粒长（像素）</source>
        <translation>Mean grain length (pixels)</translation>
    </message>
    <message>
        <source>平均粒宽（像素）</source>
        <translation>Mean grain width (pixels)</translation>
    </message>
    <message>
        <source>平均长宽比：各粒长宽比的平均</source>
        <translation>Mean length/width ratio: the mean of each grain&apos;s ratio</translation>
    </message>
    <message>
        <source>平均粒长（毫米），分辨率已知时</source>
        <translation>Mean grain length (mm), where the resolution is known</translation>
    </message>
    <message>
        <source>平均粒宽（毫米），分辨率已知时</source>
        <translation>Mean grain width (mm), where the resolution is known</translation>
    </message>
    <message>
        <source>毫米数所依据的分辨率（dpi）</source>
        <translation>The resolution the mm come from (dpi)</translation>
    </message>
    <message>
        <source>未计入的边缘对象数</source>
        <translation>Edge objects left out</translation>
    </message>
    <message>
        <source>未计入的碎屑数</source>
        <translation>Specks left out</translation>
    </message>
    <message>
        <source>未计入的粘连数</source>
        <translation>Clusters left out</translation>
    </message>
    <message>
        <source>粘连的估计粒数之和</source>
        <translation>The clusters&apos; estimated grains</translation>
    </message>
    <message>
        <source>参考面积（像素）</source>
        <translation>Reference area (pixels)</translation>
    </message>
    <message>
        <source>由粘连对象分开得到的米粒数</source>
        <translation>Grains that touching objects were split into</translation>
    </message>
    <message>
        <source>样品编号</source>
        <translation>Sample ID</translation>
    </message>
    <message>
        <source>品种</source>
        <translation>Variety</translation>
    </message>
    <message>
        <source>批次</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>检验员</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>对象所属的输入</source>
        <translation>The input the object belongs to</translation>
    </message>
    <message>
        <source>对象编号：按首个像素自上而下、自左而右</source>
        <translation>Object number, by first pixel: top row first, left to right</translation>
    </message>
    <message>
        <source>状态：grain 米粒，edge 边缘，speck 碎屑，cluster 粘连</source>
        <translation>Status: grain, edge, speck or cluster</translation>
    </message>
    <message>
        <source>首个像素的 x 坐标</source>
        <translation>x of the first pixel</translation>
    </message>
    <message>
        <source>首个像素的 y 坐标</source>
        <translation>y of the first pixel</translation>
    </message>
    <message>
        <source>面积（像素）</source>
        <translation>Area (pixels)</translation>
    </message>
    <message>
        <source>垩白面积（像素）</source>
        <translation>Chalk area (pixels)</translation>
    </message>
    <message>
        <source>垩白比例（%）：垩白面积 / 面积 × 100</source>
        <translation>Chalk share (%): chalk area / area × 100</translation>
    </message>
    <message>
        <source>1 为垩白粒，0 为无垩白粒；未计入的对象为空</source>
        <translation>1 for a chalky grain, 0 for a sound one; empty for objects left out</translation>
    </message>
    <message>
        <source>粒长（像素）</source>
        <translation>Length (pixels)</translation>
    </message>
    <message>
        <source>粒宽（像素）</source>
        <translation>Width (pixels)</translation>
    </message>
    <message>
        <source>粒长（毫米），分辨率已知时</source>
        <translation>Length (mm), where the resolution is known</translation>
    </message>
    <message>
        <source>粒宽（毫米），分辨率已知时</source>
        <translation>Width (mm), where the resolution is known</translation>
    </message>
    <message>
        <source>分开的粘连对象的编号，其各部分相同；未分开的对象为空</source>
        <translation>The split object the part comes from, the same for all its parts; empty for objects never split</translation>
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
        <source>样品...</source>
        <translation>Sample...</translation>
    </message>
    <message>
        <source>样品信息</source>
        <translation>Sample details</translation>
    </message>
    <message>
        <source>样品编号：</source>
        <translation>Sample ID:</translation>
    </message>
    <message>
        <source>品种：</source>
        <translation>Variety:</translation>
    </message>
    <message>
        <source>批次：</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>检验员：</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Notes:</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> 错误！不能读取样品信息：</source>
        <translation> Error! Cannot read the sample details: </translation>
    </message>
    <message>
        <source> 错误！不能读取样品信息：%1</source>
        <translation> Error! Cannot read the sample details: %1</translation>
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
        <source>导出 Excel...</source>
        <translation>Export Excel...</translation>
    </message>
    <message>
        <source>Excel 工作簿 (*.xlsx)|*.xlsx|</source>
        <translation>Excel workbook (*.xlsx)|*.xlsx|</translation>
    </message>
    <message>
        <source> 错误！不能保存工作簿：</source>
        <translation> Error! Cannot save the workbook: </translation>
    </message>
    <message>
        <source> 错误！不能保存工作簿：%1</source>
        <translation> Error! Cannot save the workbook: %1</translation>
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
        <source>工作簿已导出到：</source>
        <translation>Workbook exported to: </translation>
    </message>
    <message>
        <source>工作簿已导出到：%1</source>
        <translation>Workbook exported to: %1</translation>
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
        <source>（%1 × %2 mm，%3 dpi）</source>
        <translation> (%1 × %2 mm, %3 dpi)</translation>
    </message>
    <message>
        <source>%1 %2 · %3：%4 · %5：%6</source>
        <translation>%1 %2 · %3: %4 · %5: %6</translation>
    </message>
</context>
</TS>
