// The things a scene can hide. Each row: the small-object picture it is drawn from (with a turn in degrees after a
// slash), the word the find list shows, its plural, its real size in metres (longest side), the poses it takes
// (stand, lie, hang), its look-alike groups and the places it belongs to. The first group is the thing's own; any
// after it are groups it is taken for at a glance (a mug for a padlock, its handle for a shackle). A set, scenery
// included, shows no two things that have a group in common. A last cell, `rendered`, takes the thing's picture from
// the rendered picture set instead, where its own reads less clearly as its word.
// A line starting with # names the place the rows below it were gathered for.
const ROWS = `
old-key                       | key            | keys          | 0.13 | lie hang     | key        | basement gate house mill lostcity town sea ship
key                           | key            | keys          | 0.11 | lie hang     | key        | basement vault sea
locked                        | padlock        | padlocks      | 0.11 | hang lie     | lock clamp | basement gate town sea ship
candle                        | candle         | candles       | 0.2  | stand        | candle     | basement house town mill lostcity ship
mouse-trap                    | mouse trap     | mouse traps   | 0.16 | stand        | trap       | basement house mill
rat                           | rat            | rats          | 0.3  | stand        | rodent     | basement mill town ship
mouse                         | mouse          | mice          | 0.12 | stand        | rodent     | house mill town field
spider                        | spider         | spiders       | 0.1  | hang stand   | spider     | basement gate jungle town mill lostcity mansion
bottle-with-popping-cork/-30  | wine bottle    | wine bottles  | 0.3  | stand lie    | bottle     | basement ghosthouse town vault sea ship house
jar                           | jar            | jars          | 0.16 | stand        | jar        | basement house town sea vault lostcity
honey-pot                     | honey pot      | honey pots    | 0.14 | stand        | jar mug    | house cabin mill town vault
canned-food                   | tin can        | tin cans      | 0.11 | stand        | can        | basement
potato                        | potato         | potatoes      | 0.1  | lie stand    | potato     | basement house field
onion                         | onion          | onions        | 0.1  | lie stand hang     | onion potato | basement house field town
garlic                        | garlic         | garlic        | 0.09 | lie hang     | garlic     | basement house town
chestnut                      | chestnut       | chestnuts     | 0.08 | lie          | nut beet | gate field | rendered
toolbox                       | toolbox        | toolboxes     | 0.4  | stand        | toolbox    | basement
hammer/45                     | hammer         | hammers       | 0.3  | hang lie     | hammer pickaxe | basement gate town mill ship
wrench/-45                    | wrench         | wrenches      | 0.25 | hang lie     | wrench     | basement gate
carpentry-saw                 | saw            | saws          | 0.45 | hang         | saw        | basement gate town ship
axe/-30                       | axe            | axes          | 0.45 | hang         | axe        | gate basement ghosttown town jungle lostcity ship vault
pick                          | pickaxe        | pickaxes      | 0.5  | hang         | pickaxe hammer | gate graveyard ghosttown jungle town
shovel/20                     | shovel         | shovels       | 0.6  | hang stand       | shovel     | gate graveyard field ghosttown lostcity town jungle mansion
clamp                         | clamp          | clamps        | 0.2  | lie hang     | clamp      | basement
magnet                        | magnet         | magnets       | 0.12 | lie hang     | magnet     | basement
nut-and-bolt                  | bolt           | bolts         | 0.08 | lie          | bolt       | basement mill | rendered
gear                          | cog            | cogs          | 0.12 | lie hang     | cog        | basement mill
chains                        | chain          | chains        | 0.3  | hang         | chain      | basement gate town mill sea
hook                          | hook           | hooks         | 0.12 | hang         | hook       | basement sea mill ship vault
flashlight/-30                | flashlight     | flashlights   | 0.22 | lie          | torch      | basement treehouse lostcity | rendered
battery                       | battery        | batteries     | 0.08 | lie stand    | battery    | basement treehouse
light-bulb                    | light bulb     | light bulbs   | 0.12 | lie stand    | bulb       | basement
electric-plug                 | plug           | plugs         | 0.12 | lie hang     | plug       | basement
closed-umbrella/-60           | umbrella       | umbrellas     | 0.6  | hang lie     | umbrella   | basement gate mansion
teddy-bear                    | teddy bear     | teddy bears   | 0.28 | stand        | bear       | basement house
yo-yo                         | yo-yo          | yo-yos        | 0.08 | hang lie     | yoyo       | basement treehouse
game-die                      | dice           | dice          | 0.06 | lie          | dice       | basement treehouse town sea ship
chess-pawn                    | chess piece    | chess pieces  | 0.08 | stand        | chess      | basement town sea ship
puzzle-piece                  | jigsaw piece   | jigsaw pieces | 0.08 | lie          | puzzle     | basement treehouse
roller-skate                  | roller skate   | roller skates | 0.28 | stand        | skate      | basement
ice-skate                     | ice skate      | ice skates    | 0.3  | stand hang   | skate      | basement
basket                        | basket         | baskets       | 0.35 | stand        | basket     | house gate field town mansion mill jungle lostcity
package                       | parcel         | parcels       | 0.3  | stand        | box        | basement gate mansion
closed-book                   | book           | books         | 0.22 | lie stand    | book       | basement house
envelope                      | letter         | letters       | 0.2  | lie          | letter | gate house towngate mansion mill town
scroll                        | scroll         | scrolls       | 0.25 | lie          | paper      | basement town lostcity ship
framed-picture                | picture        | pictures      | 0.35 | hang         | picture    | basement house vault
alarm-clock                   | alarm clock    | alarm clocks  | 0.15 | stand        | clock      | basement house
mantelpiece-clock             | clock          | clocks        | 0.28 | stand        | clock      | house parlour ghosthouse vault
hourglass-done                | hourglass      | hourglasses   | 0.2  | stand        | hourglass  | basement town mill lostcity sea
money-bag                     | money bag      | money bags    | 0.22 | stand        | sack       | basement ghosttown towngate mill sea ship
bellhop-bell                  | bell           | bells         | 0.12 | stand        | bell       | house ship vault
bell                          | bell           | bells         | 0.18 | hang         | bell       | gate town mill lostcity sea
violin/-30                    | violin         | violins       | 0.5  | hang         | strings    | basement parlour ghosthouse town ship | rendered
accordion                     | accordion      | accordions    | 0.4  | stand        | accordion  | basement ghosthouse
trumpet/-20                   | trumpet        | trumpets      | 0.45 | hang lie     | horn       | basement vault sea
postal-horn                   | horn           | horns         | 0.3  | hang         | horn       | gate town vault
drum                          | drum           | drums         | 0.3  | stand        | drum       | basement town vault lostcity ship
black-cat                     | cat            | cats          | 0.45 | stand        | cat        | basement house gate town mill ship
owl                           | owl            | owls          | 0.35 | stand        | owl        | gate basement town field mill
bird                          | bird           | birds         | 0.2  | stand        | bird       | gate field mill jungle mansion
snail                         | snail          | snails        | 0.1  | stand        | snail      | gate lostcity town field jungle mansion
hedgehog                      | hedgehog       | hedgehogs     | 0.25 | stand        | hedgehog   | gate woodland graveyard field mansion town
butterfly                     | butterfly      | butterflies   | 0.12 | hang         | butterfly  | gate field mansion
lady-beetle                   | ladybird       | ladybirds     | 0.08 | hang stand   | bug        | gate field jungle mansion
feather/-40                   | feather        | feathers      | 0.2  | lie          | feather    | gate house lostcity town mill jungle field vault ship
fallen-leaf                   | leaf           | leaves        | 0.12 | lie          | leaf       | gate woodland graveyard field
maple-leaf                    | leaf           | leaves        | 0.14 | lie          | leaf       | gate woodland graveyard field
four-leaf-clover              | clover         | clovers       | 0.1  | lie          | leaf       | gate field
rose                          | rose           | roses         | 0.22 | lie          | flower     | gate graveyard mansion town
tulip                         | tulip          | tulips        | 0.22 | lie stand    | flower     | house gate mansion
sunflower                     | sunflower      | sunflowers    | 0.3  | lie hang     | sunflower  | gate house field mansion
mushroom                      | mushroom       | mushrooms     | 0.1  | stand        | mushroom   | gate field jungle town lostcity mansion
rock                          | stone          | stones        | 0.15 | lie          | rock       | gate lostcity jungle field sea town mansion
top-hat                       | top hat        | top hats      | 0.25 | stand hang   | hat        | gate ghosttown mansion
womans-hat                    | sun hat        | sun hats      | 0.35 | hang stand   | hat | house mansion field jungle
scarf                         | scarf          | scarves       | 0.35 | hang         | scarf      | gate house mansion field town
gloves                        | gloves         | gloves        | 0.22 | lie hang     | glove      | gate house field town mansion
hiking-boot                   | boot           | boots         | 0.28 | stand        | shoe       | gate basement house field sea mansion
kite                          | kite           | kites         | 0.5  | hang         | kite       | gate beach treehouse mansion
compass                       | compass        | compasses     | 0.09 | lie          | compass    | gate lostcity sea
magnifying-glass-tilted-left  | magnifier      | magnifiers    | 0.18 | lie          | lens       | gate basement sea
teapot                        | teapot         | teapots       | 0.25 | stand        | pot        | house vault
teacup-without-handle         | cup            | cups          | 0.1  | stand        | cup        | house vault
beer-mug                      | mug            | mugs          | 0.15 | stand hang   | cup mug lock | house basement ghosttown town vault ship
bowl-with-spoon               | bowl           | bowls         | 0.18 | stand        | bowl pan | house town vault
kitchen-knife/-30             | knife          | knives        | 0.25 | lie hang     | knife blade | house town vault
spoon/-30                     | spoon          | spoons        | 0.18 | lie hang     | spoon      | house town vault ship
cooking                       | frying pan     | frying pans   | 0.3  | hang         | pan        | house town ship
butter                        | butter         | butter        | 0.12 | stand        | butter chick | house mill town
cheese-wedge                  | cheese         | cheeses       | 0.15 | lie stand    | cheese     | house mill town ship | rendered
bread                         | loaf           | loaves        | 0.25 | lie stand    | bread      | house mill town ship
baguette-bread/-20            | baguette       | baguettes     | 0.45 | lie          | bread      | house mill town
pretzel                       | pretzel        | pretzels      | 0.14 | lie hang     | pretzel    | house town mill
egg                           | egg            | eggs          | 0.07 | lie          | egg        | house mill town field lostcity
glass-of-milk                 | milk           | milk          | 0.14 | stand        | glass feeder | house mill
red-apple                     | apple          | apples        | 0.08 | lie stand    | apple      | house town field
pear                          | pear           | pears         | 0.1  | lie stand    | pear       | house field
lemon                         | lemon          | lemons        | 0.08 | lie stand    | citrus     | house ship
carrot/30                     | carrot         | carrots       | 0.2  | lie hang     | carrot     | house field town
ear-of-corn/-30               | corn           | corn cobs     | 0.22 | lie hang     | corn       | house lostcity
tomato                        | tomato         | tomatoes      | 0.07 | lie stand    | tomato     | house field
cucumber                      | cucumber       | cucumbers     | 0.2  | lie          | cucumber   | house field
cherries                      | cherries       | cherries      | 0.07 | lie hang     | cherry     | house town
strawberry                    | strawberry     | strawberries  | 0.07 | lie          | berry      | house
grapes                        | grapes         | grapes        | 0.15 | lie hang     | grapes     | house town
sheaf-of-rice                 | wheat          | wheat         | 0.4  | hang stand   | wheat      | house town mill field
salt                          | salt           | salt          | 0.12 | stand        | shaker     | house town
baby-chick                    | chick          | chicks        | 0.1  | stand        | chick butter | house field mill
nest-with-eggs                | nest           | nests         | 0.2  | stand        | nest       | house gate field lostcity mansion
yarn                          | yarn           | yarn          | 0.12 | lie stand    | yarn glass | house town
scissors/-30                  | scissors       | scissors      | 0.16 | lie hang     | scissors   | house basement mill town ship
sewing-needle                 | needle         | needles       | 0.1  | lie          | needle     | house mill town
sponge                        | sponge         | sponges       | 0.12 | lie          | sponge     | house sea
soap                          | soap           | soap          | 0.1  | lie          | soap       |
broom/-38                     | broom          | brooms        | 0.7  | hang stand       | broom      | house gate town mansion field mill ship basement
bucket                        | bucket         | buckets       | 0.3  | stand        | bucket     | gate basement house town field mill jungle lostcity ship mansion
paintbrush/-40                | paintbrush     | paintbrushes  | 0.25 | lie hang     | brush      | gate basement
pencil/-40                    | pencil         | pencils       | 0.18 | lie          | pencil     | basement house treehouse mill
straight-ruler/-30            | ruler          | rulers        | 0.3  | lie hang     | ruler      | basement treehouse
triangular-ruler              | set square     | set squares   | 0.2  | lie hang     | square      | basement
plunger                       | plunger        | plungers      | 0.45 | stand        | plunger    | basement
chipmunk                      | squirrel       | squirrels     | 0.25 | stand        | squirrel   | gate woodland mansion town
rabbit                        | rabbit         | rabbits       | 0.3  | stand        | rabbit     | gate field town mansion
honeybee                      | bee            | bees          | 0.08 | hang stand   | bee        | gate field lostcity jungle mansion
worm                          | worm           | worms         | 0.12 | lie          | worm       | gate graveyard field jungle mansion
seedling                      | seedling       | seedlings     | 0.12 | stand        | plant      | gate field lostcity mansion
bone                          | bone           | bones         | 0.2  | lie          | bone       | gate field lostcity sea vault
wood                          | log            | logs          | 0.3  | lie          | log        | gate woodland ghosttown lostcity jungle sea town field ship basement mansion
rolled-up-newspaper           | newspaper      | newspapers    | 0.3  | lie          | paper      | gate towngate house mansion
glasses                       | glasses        | glasses       | 0.14 | lie hang     | glasses    | gate house
watch                         | watch          | watches       | 0.08 | lie hang     | clock      | gate ghosttown jungle lostcity
handbag                       | handbag        | handbags      | 0.3  | stand hang   | bag        | gate
backpack                      | backpack       | backpacks     | 0.4  | stand hang   | bag        | gate
fishing-pole/-30              | fishing rod    | fishing rods  | 0.6  | hang         | rod        | gate beach jungle lostcity basement
badminton                     | racket         | rackets       | 0.45 | hang lie     | racket     | gate treehouse basement mansion
soccer-ball                   | football       | footballs     | 0.22 | stand        | ball       | gate mansion
bouquet                       | bouquet        | bouquets      | 0.3  | lie          | flower | gate graveyard mansion town
rooster                       | rooster        | roosters      | 0.4  | stand        | fowl       | field mill town
turkey                        | turkey         | turkeys       | 0.5  | stand        | fowl       | field
chicken                       | hen            | hens          | 0.35 | stand        | fowl       | mill field town
duck                          | duck           | ducks         | 0.35 | stand        | duck       | mill town field
eggplant/-30                  | aubergine      | aubergines    | 0.2  | lie          | aubergine  | field house town
hot-pepper/-30                | chilli         | chillies      | 0.1  | lie hang     | pepper     | field lostcity jungle house
bell-pepper                   | pepper         | peppers       | 0.1  | lie stand    | pepper     | field house
broccoli                      | broccoli       | broccoli      | 0.15 | lie stand    | broccoli   | field house
watermelon                    | melon          | melons        | 0.2  | lie          | melon      | field beach jungle house
peach                         | peach          | peaches       | 0.08 | lie stand    | peach      | field house town
peanuts                       | peanut         | peanuts       | 0.05 | lie          | nut        | field lostcity jungle house
pea-pod/-30                   | pea pod        | pea pods      | 0.1  | lie hang     | pea        | field house town
ant                           | ant            | ants          | 0.05 | stand        | ant        | field gate lostcity jungle
cricket                       | cricket        | crickets      | 0.08 | stand hang   | cricket    | field treehouse gate basement jungle
beetle                        | beetle         | beetles       | 0.06 | stand        | beetle     | field lostcity woodland jungle vault
goat                          | goat           | goats         | 0.8  | stand        | goat donkey | field town
pig                           | pig            | pigs          | 0.8  | stand        | pig        | field town
ewe                           | sheep          | sheep         | 0.9  | stand        | sheep      | mill town
sailboat                      | toy boat       | toy boats     | 0.3  | stand        | boat       | mill beach treehouse
knot                          | rope           | ropes         | 0.25 | hang lie     | rope       | field mill ghosttown towngate lostcity town jungle sea ship basement
baseball                      | baseball | baseballs | 0.08 | lie          | ball       |
balloon                       | balloon        | balloons      | 0.3  | hang         | balloon    | field treehouse gate beach mansion
wind-chime                    | wind chime     | wind chimes   | 0.3  | hang         | chime lantern | mill gate
triangular-flag               | flag           | flags         | 0.25 | hang         | flag       | mill treehouse beach town
abacus                        | abacus         | abacuses      | 0.3  | stand lie    | abacus     | mill vault
ledger                        | ledger         | ledgers       | 0.25 | lie          | book       | mill ship
bagel                         | bagel          | bagels        | 0.1  | lie          | ring       | mill house
cupcake                       | cupcake        | cupcakes      | 0.08 | stand        | cake       | mill treehouse house
pancakes                      | pancakes       | pancakes      | 0.2  | stand        | pancake    | mill house
waffle                        | waffle         | waffles       | 0.12 | lie          | waffle     | mill house
flatbread                     | flatbread      | flatbreads    | 0.2  | lie          | bread      | mill house cabin town
sandwich                      | sandwich       | sandwiches    | 0.12 | lie          | sandwich   | field
sports-medal                  | medal          | medals        | 0.12 | hang lie     | medal      | attic
mirror                        | mirror         | mirrors       | 0.35 | hang stand   | mirror     | attic sea
magic-wand/-30                | wand           | wands         | 0.3  | lie          | wand       | attic
performing-arts               | masks          | masks         | 0.25 | hang lie     | mask       | attic parlour
saxophone                     | saxophone      | saxophones    | 0.6  | hang lie     | horn       | attic
flute/-30                     | flute          | flutes        | 0.35 | lie          | flute      | attic lostcity town jungle vault ship
folding-hand-fan              | fan            | fans          | 0.25 | lie hang     | fan        | attic parlour
dagger/-30                    | dagger         | daggers       | 0.25 | lie hang     | blade knife | attic town lostcity sea ship
film-projector                | projector      | projectors    | 0.3  | stand        | projector  | attic parlour basement
coat                          | coat           | coats         | 0.9  | hang         | coat       | attic bedroom town
luggage                       | suitcase       | suitcases     | 0.6  | stand        | case       | mansion basement bedroom
briefcase                     | briefcase      | briefcases    | 0.42 | stand        | case       | estate basement bedroom mansion
jack-o-lantern                | pumpkin        | pumpkins      | 0.35 | stand        | pumpkin    | estate mansion
black-bird                    | crow           | crows         | 0.3  | stand        | crow       | field estate town vault
bat                           | bat            | bats          | 0.3  | hang         | bat        | mill mansion ghosthouse town lostcity jungle basement
dove                          | dove           | doves         | 0.28 | stand        | bird       | estate gate mansion graveyard town mill
potted-plant                  | pot plant      | pot plants    | 0.35 | stand        | plant      | field estate parlour mansion
lizard                        | lizard         | lizards       | 0.22 | stand lie    | lizard     | mansion lostcity jungle vault
brick                         | brick          | bricks        | 0.22 | lie stand    | brick      | mansion gate basement lostcity town
ladder                        | ladder         | ladders       | 1.2  | stand        | ladder     | mansion basement town jungle lostcity
dog                           | dog            | dogs          | 0.6  | stand        | dog        | field mill mansion town house
turtle                        | turtle         | turtles       | 0.3  | stand        | turtle     | mill estate lostcity jungle
snake                         | snake          | snakes        | 0.6  | lie          | snake      | estate lostcity jungle vault
badger                        | badger         | badgers       | 0.6  | stand        | badger     | field estate
skunk                         | skunk          | skunks        | 0.5  | stand        | skunk      | estate gate mansion woodland graveyard
wrapped-gift                  | present        | presents      | 0.28 | stand        | gift       | mansion parlour
ticket                        | ticket         | tickets       | 0.12 | lie          | ticket     | estate parlour mansion towngate mill
spider-web                    | cobweb         | cobwebs       | 0.4  | hang         | web        | estate gate basement mansion graveyard ghosthouse mill vault | rendered
hyacinth                      | hyacinth       | hyacinths     | 0.25 | lie stand    | hyacinth   | mansion gate graveyard
billed-cap                    | cap            | caps          | 0.25 | hang lie     | hat        | field mill estate beach
skull                         | skull          | skulls        | 0.2  | stand        | skull      | estate lostcity sea
womans-boot                   | boot | boots | 0.35 | stand        | shoe       | estate ghosttown towngate town ship
crystal-ball                  | crystal ball   | crystal balls | 0.15 | stand        | orb        | attic parlour
globe-showing-europe-africa   | globe          | globes        | 0.4  | stand        | globe      | attic estate parlour
telescope/-20                 | telescope      | telescopes    | 0.7  | stand        | telescope  | estate sea
trophy                        | trophy         | trophies      | 0.3  | stand        | trophy     | attic estate
wine-glass                    | wine glass     | wine glasses  | 0.18 | stand        | glass      | estate parlour town house
pie                           | pie            | pies          | 0.25 | stand lie    | pie        | estate house mill town
cookie                        | biscuit        | biscuits      | 0.07 | lie          | biscuit    | mill estate house parlour
candy                         | sweet          | sweets        | 0.07 | lie          | sweet      | estate treehouse parlour house
flower-playing-cards          | playing card   | playing cards | 0.09 | lie          | card       | estate parlour ghosttown ghosthouse ship
musical-score                 | sheet music    | sheet music   | 0.3  | lie          | music      | estate parlour vault
telephone                     | telephone      | telephones    | 0.22 | stand        | phone      | attic estate parlour basement
camera                        | camera         | cameras       | 0.15 | stand lie    | camera     | attic estate basement
radio                         | radio          | radios        | 0.35 | stand        | radio      | attic estate basement
fountain-pen/-30              | pen            | pens          | 0.14 | lie          | pen        | attic estate parlour mill
notebook-with-decorative-cover| diary          | diaries       | 0.2  | lie          | notebook book lock | estate
balance-scale                 | scales         | scales        | 0.35 | stand        | scales     | mill estate ghosttown town sea lostcity
military-medal                | medal          | medals        | 0.12 | hang lie     | medal rosette | estate sea
rosette                       | rosette        | rosettes      | 0.14 | hang lie     | rosette medal | estate parlour
crown                         | crown          | crowns        | 0.2  | stand lie    | crown      | attic estate lostcity sea
amphora                       | vase           | vases         | 0.45 | stand        | vase       | parlour lostcity vault town sea jungle
cat                           | tabby cat      | tabby cats    | 0.45 | stand        | cat        | estate parlour mansion house
parrot                        | parrot         | parrots       | 0.35 | stand        | parrot     | estate lostcity jungle ship
pool-8-ball                   | snooker ball   | snooker balls | 0.06 | lie          | ball       | estate parlour
bullseye                      | dartboard      | dartboards    | 0.45 | hang         | target     | estate basement
artist-palette                | palette        | palettes      | 0.35 | hang lie     | palette    | estate parlour vault
calendar                      | calendar       | calendars     | 0.3  | hang         | calendar   | estate basement parlour bedroom cabin ghosthouse
maracas                       | maracas        | maracas       | 0.25 | lie          | maracas    | attic estate lostcity jungle
banjo/-30                     | banjo          | banjos        | 0.8  | hang         | strings    | attic estate
nesting-dolls                 | nesting dolls  | nesting dolls | 0.15 | stand        | doll       | attic estate parlour
croissant                     | croissant      | croissants    | 0.13 | lie          | pastry     | mill estate house parlour
doughnut                      | doughnut       | doughnuts     | 0.09 | lie          | ring       | mill estate parlour house
chocolate-bar                 | chocolate      | chocolates    | 0.14 | lie          | chocolate  | estate treehouse parlour house
shortcake                     | cake           | cakes         | 0.12 | stand        | cake       | estate parlour house
goose                         | goose          | geese         | 0.6  | stand        | fowl       | mill estate field town
peacock                       | peacock        | peacocks      | 0.9  | stand        | peacock    | estate lostcity mansion jungle
hot-beverage                  | teacup         | teacups       | 0.15 | stand        | cup        | estate vault
necktie                       | tie            | ties          | 0.45 | hang lie     | tie        | attic estate bedroom
t-shirt                       | shirt          | shirts        | 0.6  | hang lie     | shirt      | estate
jeans                         | jeans          | jeans         | 0.9  | hang lie     | trousers   | estate bedroom
womans-clothes                | blouse         | blouses       | 0.5  | hang lie     | shirt      | estate bedroom
high-heeled-shoe              | high heel      | high heels    | 0.22 | stand        | shoe       | attic estate
ballet-shoes                  | ballet shoes   | ballet shoes  | 0.25 | hang lie     | shoe       | attic estate bedroom parlour
lipstick                      | lipstick       | lipsticks     | 0.08 | lie stand    | lipstick   | attic estate
nail-polish                   | nail varnish   | nail varnish  | 0.08 | stand        | varnish    | estate bedroom bathroom
lotion-bottle                 | lotion         | lotions       | 0.18 | stand        | lotion     | bedroom bathroom
ribbon                        | bow            | bows          | 0.15 | lie hang     | ribbon     | attic bedroom vault town
hair-pick                     | comb           | combs         | 0.15 | lie          | comb       | estate bedroom bathroom vault | rendered
razor                         | razor          | razors        | 0.14 | lie          | razor      | estate bedroom bathroom
purse                         | purse          | purses        | 0.15 | lie stand    | bag        | attic estate
clutch-bag                    | clutch bag     | clutch bags   | 0.28 | lie stand    | bag        | estate bedroom
adhesive-bandage              | plaster        | plasters      | 0.07 | lie          | plaster    | estate bedroom bathroom
thread                        | cotton reel    | cotton reels  | 0.06 | stand lie    | reel       | mill estate bedroom ghosthouse town house
safety-pin                    | safety pin     | safety pins   | 0.06 | lie          | pin        | mill estate bedroom bathroom house
womans-sandal                 | sandal         | sandals       | 0.25 | stand lie    | shoe       | estate beach bedroom
socks                         | socks          | socks         | 0.25 | lie hang     | sock       | estate bedroom bathroom
spiral-shell                  | seashell       | seashells     | 0.1  | lie stand    | shell oyster | beach sea bathroom lostcity jungle treehouse ship
crab                          | crab           | crabs         | 0.15 | stand        | crab lobster | beach sea lostcity jungle ship
lobster                       | lobster        | lobsters      | 0.35 | stand lie    | lobster crab shrimp | beach sea
oyster                        | oyster         | oysters       | 0.1  | lie stand    | oyster shell | beach sea
octopus                       | octopus        | octopuses     | 0.4  | stand hang   | octopus squid | sea
squid                         | squid          | squid         | 0.4  | stand hang   | squid octopus | sea
shrimp                        | shrimp         | shrimps       | 0.08 | stand lie    | shrimp lobster | sea
jellyfish                     | jellyfish      | jellyfish     | 0.3  | stand hang   | jellyfish  | sea
blowfish                      | puffer fish    | puffer fish   | 0.2  | stand        | fish       | sea
tropical-fish                 | angelfish      | angelfish     | 0.2  | stand        | fish       | sea treehouse
fish                          | fish           | fish          | 0.25 | stand lie hang | fish     | sea ship town
reef-fish                     | fish           | fish          | 0.25 | stand lie hang | fish     | sea
coral                         | coral          | corals        | 0.3  | stand        | coral      | sea lostcity
anchor                        | anchor         | anchors       | 0.5  | stand lie hang | anchor   | beach ship sea
ring-buoy                     | lifebuoy       | lifebuoys     | 0.6  | hang stand   | buoy       | beach ship
net-with-handle/-30           | fishing net    | fishing nets  | 0.6  | hang lie     | net        | beach ship jungle sea lostcity
world-map                     | map            | maps          | 0.4  | lie hang     | map        | beach ship cabin lostcity jungle treehouse vault
sunglasses                    | sunglasses     | sunglasses    | 0.14 | lie hang     | glasses goggles | beach
goggles                       | goggles        | goggles       | 0.18 | lie hang     | goggles glasses | beach bathroom
diving-mask                   | diving mask    | diving masks  | 0.22 | lie hang     | goggles    |
thong-sandal                  | flip-flop      | flip-flops    | 0.25 | lie          | shoe       | beach bathroom treehouse
shorts                        | shorts         | shorts        | 0.4  | lie hang     | trousers   | beach nursery
coconut                       | coconut        | coconuts      | 0.15 | lie stand    | coconut    | beach ship lostcity jungle treehouse
ice-cream                     | ice cream      | ice creams    | 0.18 | stand        | ice cream  | beach
volleyball                    | beach ball     | beach balls   | 0.25 | lie stand    | ball       | beach
pineapple                     | pineapple      | pineapples    | 0.25 | stand lie    | pineapple  | beach ship lostcity jungle treehouse
banana                        | banana         | bananas       | 0.18 | lie hang     | banana     | ship lostcity jungle treehouse
pirate-flag                   | pirate flag    | pirate flags  | 0.4  | hang         | flag       | ship
crossed-swords                | swords         | swords        | 0.8  | hang lie     | blade      | ship vault town lostcity sea
gem-stone                     | gem            | gems          | 0.06 | lie stand    | gem        | sea ship lostcity treehouse vault jungle
treasure-chest                | treasure chest | treasure chests | 0.5 | stand      | chest      | sea lostcity vault jungle ship
trident-emblem/-20            | trident        | tridents      | 0.6  | lie hang     | trident    | sea lostcity vault
flying-disc                   | frisbee        | frisbees      | 0.25 | lie stand    | disc       | beach nursery treehouse gate mansion
tropical-drink                | cocktail       | cocktails     | 0.18 | stand        | glass      | beach
cup-with-straw                | lemonade       | lemonades     | 0.16 | stand        | cup        | beach
bikini                        | bikini         | bikinis       | 0.35 | hang lie     | swimsuit   | beach
water-pistol                  | water pistol   | water pistols | 0.2  | lie          | pistol     | beach treehouse | rendered
hot-dog                       | hot dog        | hot dogs      | 0.16 | lie          | sausage    | beach
popcorn                       | popcorn        | popcorn       | 0.16 | stand        | popcorn    | beach treehouse
lollipop/-20                  | lollipop       | lollipops     | 0.15 | lie          | sweet      | beach nursery treehouse
french-fries                  | chips          | chips         | 0.15 | stand        | chips      | beach
mango                         | mango          | mangoes       | 0.12 | lie stand    | mango potato | beach ship lostcity jungle treehouse
tangerine                     | orange         | oranges       | 0.08 | lie stand    | citrus     | beach ship house
ping-pong                     | table tennis bat | table tennis bats | 0.2 | lie   | bat        | beach treehouse
meat-on-bone                  | ham            | hams          | 0.25 | hang lie     | meat       | ship cabin town
diya-lamp                     | oil lamp       | oil lamps     | 0.14 | stand        | lamp lantern | ship cabin graveyard ghosttown lostcity treehouse sea town jungle
tumbler-glass                 | tumbler        | tumblers      | 0.1  | stand        | glass      | ship ghosttown vault house
spiral-notepad                | notepad        | notepads      | 0.16 | lie          | notebook   | treehouse attic
link                          | chain link     | chain links   | 0.1  | lie hang     | chain      | ship sea vault
nazar-amulet                  | charm          | charms        | 0.08 | hang lie     | charm      | ship graveyard lostcity sea jungle
stopwatch                     | stopwatch      | stopwatches   | 0.08 | lie hang     | clock      | basement attic
fork-and-knife                | cutlery        | cutlery       | 0.2  | lie          | cutlery    | ship cabin vault house
crayon                        | crayon         | crayons       | 0.1  | lie          | crayon     | nursery treehouse
locomotive                    | toy train      | toy trains    | 0.25 | stand        | train      | nursery treehouse
racing-car                    | toy car        | toy cars      | 0.2  | stand lie    | car        | nursery treehouse
rocket                        | rocket         | rockets       | 0.3  | stand lie    | rocket     | nursery treehouse
sauropod                      | dinosaur       | dinosaurs     | 0.28 | stand        | dinosaur   | nursery treehouse
basketball                    | basketball     | basketballs   | 0.24 | stand lie    | ball       | nursery
guitar/-20                    | guitar         | guitars       | 0.7  | hang         | strings    | nursery treehouse
baby-bottle                   | baby bottle    | baby bottles  | 0.18 | stand lie    | feeder glass | nursery
dress                         | dress          | dresses       | 0.7  | hang         | dress      | nursery bedroom
running-shoe                  | trainer        | trainers      | 0.25 | stand        | shoe       | nursery treehouse
notebook                      | exercise book  | exercise books | 0.22 | lie        | notebook   | nursery treehouse
roll-of-paper                 | toilet roll    | toilet rolls  | 0.12 | stand lie    | roll       | bathroom
one-piece-swimsuit            | swimsuit       | swimsuits     | 0.6  | hang         | swimsuit   | bathroom
cactus                        | cactus         | cacti         | 0.25 | stand        | cactus     | bathroom ghosttown towngate
deer                          | deer           | deer          | 1.2  | stand        | deer       | woodland cabin
beaver                        | beaver         | beavers       | 0.7  | stand        | beaver     | woodland
boar                          | boar           | boars         | 0.9  | stand        | pig        | woodland cabin jungle lostcity
eagle                         | eagle          | eagles        | 0.8  | stand        | raptor     | woodland ghosttown jungle lostcity towngate
blueberries                   | blueberries    | blueberries   | 0.08 | lie          | berry      | woodland cabin
herb                          | herbs          | herbs         | 0.15 | lie hang     | herb       | woodland cabin treehouse
bow-and-arrow/-30             | bow and arrow  | bows and arrows | 0.7 | hang        | bow        | woodland cabin lostcity ghosttown jungle treehouse town
poultry-leg                   | drumstick      | drumsticks    | 0.15 | lie          | meat       | cabin town
pot-of-food                   | stew           | stews         | 0.25 | stand        | pan bowl | cabin treehouse town ship house
ghost                         | ghost          | ghosts        | 0.5  | hang stand   | ghost      | graveyard ghosttown
funeral-urn                   | urn            | urns          | 0.35 | stand        | vase       | graveyard ghosttown lostcity vault town
wilted-flower                 | wilted flower  | wilted flowers | 0.25 | lie         | flower     | graveyard ghosttown vault
headstone                     | gravestone     | gravestones   | 0.5  | stand        | grave      | ghosttown
scorpion                      | scorpion       | scorpions     | 0.1  | lie stand    | scorpion   | ghosttown jungle lostcity towngate vault
placard                       | sign           | signs         | 0.4  | stand hang   | sign       | ghosttown ghosthouse
firecracker/-30               | dynamite       | dynamite      | 0.2  | lie          | dynamite   | ghosttown ghosthouse
dollar-banknote               | banknote       | banknotes     | 0.16 | lie          | money      | ghosttown ghosthouse towngate
joker                         | joker          | jokers        | 0.09 | lie          | card       | ghosttown ghosthouse towngate
raccoon                       | raccoon        | raccoons      | 0.6  | stand        | raccoon    | ghosttown woodland graveyard towngate
moai                          | stone head     | stone heads   | 0.4  | stand        | statue     | lostcity jungle
prayer-beads                  | beads          | beads         | 0.2  | hang lie     | beads      | lostcity vault town graveyard jungle
crocodile                     | crocodile      | crocodiles    | 0.8  | lie          | crocodile  | lostcity jungle
sloth                         | sloth          | sloths        | 0.6  | hang         | sloth      | lostcity jungle
otter                         | otter          | otters        | 0.6  | lie stand    | otter      | lostcity jungle sea
kiwi-fruit                    | kiwi           | kiwis         | 0.08 | lie          | kiwi       | lostcity treehouse jungle
avocado                       | avocado        | avocados      | 0.1  | lie          | avocado    | lostcity treehouse jungle
flamingo                      | flamingo       | flamingos     | 0.9  | stand        | flamingo   | lostcity jungle
shield                        | shield         | shields       | 0.5  | hang lie     | shield     | lostcity treehouse town vault jungle sea
monkey                        | monkey         | monkeys       | 0.5  | stand        | monkey ape | lostcity jungle treehouse ship
lotus                         | lotus          | lotuses       | 0.2  | lie          | lotus      | lostcity jungle
hibiscus                      | hibiscus       | hibiscuses    | 0.15 | lie          | flower     | lostcity jungle treehouse
long-drum                     | bongo drum     | bongo drums   | 0.5  | stand        | drum lantern | lostcity treehouse jungle
harp                          | harp           | harps         | 0.6  | stand        | harp       | lostcity town vault parlour
lime                          | lime           | limes         | 0.06 | lie          | citrus     | jungle lostcity ship
roasted-sweet-potato          | sweet potato   | sweet potatoes | 0.15 | lie         | potato mango | lostcity jungle
bug                           | caterpillar    | caterpillars  | 0.07 | stand hang   | caterpillar | jungle lostcity treehouse
monarch-butterfly             | butterfly      | butterflies   | 0.1  | hang         | butterfly  | jungle
orangutan                     | orangutan      | orangutans    | 1.0  | stand        | ape monkey | jungle lostcity
hatching-chick                | hatchling      | hatchlings    | 0.08 | stand        | chick      | jungle lostcity field
empty-nest                    | nest           | nests         | 0.2  | stand        | nest       | treehouse field lostcity
leaf-fluttering-in-wind       | leaf           | leaves        | 0.12 | lie          | leaf       | jungle lostcity
red-paper-lantern             | paper lantern  | paper lanterns | 0.3 | hang         | lantern    | treehouse
elephant                      | elephant       | elephants     | 0.2  | stand        | elephant   | treehouse
books                         | books          | books         | 0.25 | stand lie    | book       | treehouse vault
alembic                       | flask          | flasks        | 0.25 | stand        | flask      | ghosthouse
horseshoe                     | horseshoe      | horseshoes    | 0.13 | hang lie     | horseshoe  | towngate town ghosttown field
leafy-green                   | cabbage        | cabbages      | 0.2  | lie stand    | cabbage    | town house
green-apple                   | green apple    | green apples  | 0.08 | lie stand    | apple      | town field house
page-with-curl                | parchment      | parchments    | 0.25 | lie hang     | paper      | town lostcity vault
ring                          | ring           | rings         | 0.05 | lie          | finger ring | vault sea town
coin                          | coin           | coins         | 0.05 | lie          | coin       | vault ghosttown towngate town sea mill ship
// The garden and the gate.
kick-scooter                  | scooter        | scooters      | 0.7  | stand        | scooter    | gate nursery treehouse basement mansion
closed-mailbox-with-raised-flag | mailbox      | mailboxes     | 0.45 | stand        | mailbox    | gate ghosttown towngate mansion
skateboard                    | skateboard     | skateboards   | 0.75 | lie stand    | board      | gate basement nursery treehouse mansion
rugby-football                | rugby ball     | rugby balls   | 0.28 | lie          | ball       | gate nursery beach
label                         | label          | labels        | 0.08 | lie hang     | label      | gate house attic mill
// The cellar.
fly                           | fly            | flies         | 0.06 | stand hang   | fly        | basement house vault
cockroach                     | cockroach      | cockroaches   | 0.08 | stand        | beetle     | basement vault
sled                          | sledge         | sledges       | 0.7  | stand        | sledge     | basement woodland
boxing-glove                  | boxing glove   | boxing gloves | 0.3  | hang lie     | glove      | basement attic
bowling                       | skittles       | skittles      | 0.35 | stand        | skittles   | basement nursery treehouse
videocassette                 | video tape     | video tapes   | 0.19 | lie stand    | tape       | basement attic
wastebasket                   | waste bin      | waste bins    | 0.35 | stand        | bin bucket | basement house bathroom bedroom
// The farm-house kitchen.
beans                         | beans          | beans         | 0.08 | lie          | bean       | house basement cabin
olive                         | olives         | olives        | 0.07 | lie hang     | olive      | house lostcity town
ginger-root                   | ginger         | ginger        | 0.1  | lie          | ginger     | house basement jungle treehouse town
bacon                         | bacon          | bacon         | 0.2  | lie hang     | bacon      | house cabin town ship
cut-of-meat                   | steak          | steaks        | 0.2  | lie          | meat       | house cabin town
custard                       | custard        | custards      | 0.12 | stand        | pudding    | house
mans-shoe                     | shoe           | shoes         | 0.28 | stand        | shoe       | house basement bedroom mansion town
flat-shoe                     | slipper        | slippers      | 0.25 | stand lie    | shoe       |
birthday-cake                 | birthday cake  | birthday cakes | 0.25 | stand       | cake       | house nursery parlour
memo                          | note           | notes         | 0.15 | lie          | paper letter | house mill
// The estate's rooms and grounds: the attic's old wonders, the nursery's toys, the bathroom shelf, the cabin's
// larder and bench, the graveyard and the woods round the cabin.
television                    | television     | televisions   | 0.5  | stand        | screen     | attic basement
floppy-disk                   | floppy disk    | floppy disks  | 0.09 | lie          | disk       | attic basement
film-frames                   | film strip     | film strips   | 0.3  | lie hang     | film       | attic
clapper-board                 | clapper board  | clapper boards | 0.3 | lie stand hang | clapper  | attic
movie-camera                  | cine camera    | cine cameras  | 0.35 | stand        | projector  | attic
trombone                      | trombone       | trombones     | 0.8  | hang lie     | horn       | attic
graduation-cap                | graduation cap | graduation caps | 0.3 | hang lie    | hat        | attic
military-helmet               | helmet         | helmets       | 0.3  | hang stand   | helmet     | attic basement
carousel-horse                | carousel horse | carousel horses | 0.9 | stand       | horse      | attic
love-letter                   | love letter    | love letters  | 0.2  | lie          | letter     | bedroom attic vault
airplane                      | toy plane      | toy planes    | 0.3  | stand hang   | plane      | nursery treehouse
helicopter                    | toy helicopter | toy helicopters | 0.25 | stand      | helicopter | nursery treehouse
fire-engine                   | fire engine    | fire engines  | 0.25 | stand        | lorry      | nursery treehouse
bus                           | toy bus        | toy buses     | 0.25 | stand        | lorry      | nursery treehouse
tractor                       | toy tractor    | toy tractors  | 0.2  | stand        | tractor    | nursery field treehouse
beverage-box                  | juice box      | juice boxes   | 0.1  | stand        | carton     | nursery treehouse beach
eraser                        | eraser         | erasers       | 0.06 | lie          | eraser     | nursery treehouse
dragon                        | dragon         | dragons       | 0.3  | stand        | dragon     | nursery treehouse
briefs                        | swimming trunks | swimming trunks | 0.3 | hang lie    | swimsuit   | bathroom
ice-hockey                    | hockey stick   | hockey sticks | 0.9  | hang lie     | stick      | attic basement
cricket-game                  | cricket bat    | cricket bats  | 0.8  | hang lie     | cricket bat | attic nursery treehouse basement
clipboard                     | clipboard      | clipboards    | 0.3  | hang lie     | board      | attic bedroom treehouse towngate
party-popper                  | party popper   | party poppers | 0.15 | lie          | popper     | nursery parlour treehouse
shower                        | shower head    | shower heads  | 0.2  | hang lie     | shower     | bathroom
pickle                        | gherkin        | gherkins      | 0.08 | lie          | cucumber   | cabin basement
newspaper                     | newspaper      | newspapers    | 0.4  | lie          | paper      | parlour mansion
poodle                        | poodle         | poodles       | 0.5  | stand        | dog        | mansion parlour
root-vegetable                | beetroot       | beetroots     | 0.25 | lie hang     | beet nut | cabin town house
brown-mushroom                | mushroom       | mushrooms     | 0.1  | stand        | mushroom   | woodland graveyard lostcity
coffin                        | coffin         | coffins       | 1.9  | lie stand    | coffin     | graveyard ghosttown
broken-chain                  | broken chain   | broken chains | 0.3  | hang lie     | chain      | graveyard ghosttown ghosthouse vault
open-book                     | book           | books         | 0.3  | lie          | book       | graveyard parlour vault lostcity ship
// The jungle: its beasts, and what a traveller carries through it.
leopard                       | leopard        | leopards      | 1.2  | stand        | big cat    | jungle lostcity
tiger                         | tiger          | tigers        | 1.6  | stand        | big cat    | jungle lostcity
gorilla                       | gorilla        | gorillas      | 1.1  | stand        | ape        | jungle lostcity
// The treehouse: what children build with and play with up in the trees.
bento-box                     | lunch box      | lunch boxes   | 0.2  | stand lie    | lunch box  | treehouse
robot                         | toy robot      | toy robots    | 0.2  | stand        | robot      | treehouse
// The farm's fields: their beasts, and a child's toy left in the furrows.
cow                           | cow            | cows          | 2.2  | stand        | cattle     | field mill
ox                            | bull           | bulls         | 2.4  | stand        | cattle     | field
ram                           | ram            | rams          | 1.2  | stand        | sheep      | field mill
// The windmill: the miller's swan on the pond and the donkey that carries the flour.
swan                          | swan           | swans         | 1.0  | stand        | swan       | mill lostcity | rendered
donkey                        | donkey         | donkeys       | 1.4  | stand        | donkey goat | mill field towngate town
// The ghost town: what is left in its empty streets.
skull-and-crossbones          | skull and crossbones | skulls and crossbones | 0.3 | hang lie | skull | ghosttown ghosthouse ship
bomb                          | bomb           | bombs         | 0.2  | lie stand    | bomb       | ghosttown ship sea
slot-machine                  | slot machine   | slot machines | 0.6  | stand        | slot machine | ghosttown ghosthouse
horse                         | horse          | horses        | 2.2  | stand        | horse      | ghosttown towngate town
// The house in the ghost town: its doctor's and its owner's things.
test-tube                     | test tube      | test tubes    | 0.15 | stand lie    | test tube  | ghosthouse ghosttown
locked-with-key               | lock and key   | locks and keys | 0.12 | lie hang    | lock       | ghosthouse towngate vault ghosttown
// The town gate: the post that comes in, and what carries it across the desert.
postbox                       | postbox        | postboxes     | 0.6  | stand        | mailbox    | towngate ghosttown
camel                         | camel          | camels        | 2.2  | stand        | camel      | towngate ghosttown
// The lost city: its ruined temples, its springs and the forest round them.
// The walled town: its market, its butcher, its cobbler and its tavern.
clinking-beer-mugs            | tankards       | tankards      | 0.25 | stand        | cup        | town vault ship
// The treasure room.
1st-place-medal               | gold medal     | gold medals   | 0.1  | hang lie     | medal      | vault sea
3rd-place-medal               | bronze medal   | bronze medals | 0.1  | hang lie     | medal      | vault sea
// The beach: a day out by the sea.
tennis                        | tennis racket  | tennis rackets | 0.65 | lie hang    | racket     | beach treehouse basement
soft-ice-cream                | ice cream cone | ice cream cones | 0.16 | stand      | ice cream  | beach
shaved-ice                    | snow cone      | snow cones    | 0.14 | stand        | ice cream  | beach
seal                          | seal           | seals         | 1.3  | lie          | seal       | beach sea
// The ship, and the sea floor beneath her.
shark                         | shark          | sharks        | 1.5  | stand hang   | shark      | sea
// Things first hidden for the lists' variety: each a few more places to be found in, so that no thing is hunted
// everywhere.
linked-paperclips             | paper clips    | paper clips   | 0.07 | lie          | clip       | attic bedroom
pushpin                       | drawing pin    | drawing pins  | 0.05 | lie          | pin        | attic treehouse
curling-stone                 | curling stone  | curling stones | 0.3 | stand        | curling    | basement
video-game                    | game controller | game controllers | 0.15 | lie      | controller | nursery treehouse
joystick                      | joystick       | joysticks     | 0.15 | stand        | controller | attic nursery treehouse
file-folder                   | folder         | folders       | 0.3  | lie          | folder     | attic bedroom
musical-keyboard              | keyboard       | keyboards     | 0.9  | lie stand    | keyboard   | attic nursery parlour
bookmark                      | bookmark       | bookmarks     | 0.15 | lie          | bookmark   | parlour bedroom attic
timer-clock                   | kitchen timer  | kitchen timers | 0.1 | stand        | clock      | house
running-shirt                 | vest           | vests         | 0.5  | hang lie     | shirt      | bathroom nursery
syringe/-30                   | syringe        | syringes      | 0.15 | lie          | syringe    | ghosthouse
crutch/-20                    | crutch         | crutches      | 1.2  | stand hang   | crutch     | ghosthouse ghosttown
fondue                        | fondue pot     | fondue pots   | 0.25 | stand        | pan        | cabin
star                          | star           | stars         | 0.1  | lie hang     | star       | nursery treehouse
hamburger                     | burger         | burgers       | 0.12 | lie stand    | burger     | beach treehouse
pizza                         | pizza slice    | pizza slices  | 0.2  | lie          | pizza      | beach treehouse
taco                          | taco           | tacos         | 0.14 | lie          | taco       | beach
burrito                       | burrito        | burritos      | 0.18 | lie          | burrito    | beach
green-salad                   | salad          | salads        | 0.2  | stand        | bowl       | beach house
spaghetti                     | spaghetti      | spaghetti     | 0.2  | stand        | bowl pan   | house
dolphin                       | dolphin        | dolphins      | 1.5  | stand hang   | dolphin    | sea
hippopotamus                  | hippo          | hippos        | 1.5  | stand        | hippo      | lostcity jungle
rhinoceros                    | rhino          | rhinos        | 1.5  | stand        | rhino      | jungle lostcity
llama                         | llama          | llamas        | 1.5  | stand        | llama      | lostcity
kettle                        | kettle         | kettles       | 0.25 | stand        | kettle pot | house cabin
dodo                          | dodo           | dodos         | 0.6  | stand        | dodo       | lostcity
`;

const POSES = { stand: 's', lie: 'l', hang: 'h' };

/** The rows as objects, by icon name. A line that begins with // says what the rows below it are for. */
export const CATALOGUE = new Map();
for (const line of ROWS.trim().split('\n')) {
  if (line.startsWith('//')) continue;
  const [picture, word, plural, size, poses, groups, themes, source = ''] = line.split('|').map((cell) => cell.trim());
  if (!['', 'rendered'].includes(source))
    throw new Error(
      `the catalogue's row for "${picture}" takes its picture from "${source}": only "rendered" is known`,
    );
  const [icon, turn = '0'] = picture.split('/');
  if (CATALOGUE.has(icon)) throw new Error(`the catalogue has two rows for "${icon}": add the places to the first`);
  CATALOGUE.set(icon, {
    icon,
    turn: Number(turn),
    word,
    plural,
    size: Number(size),
    poses: poses.split(/\s+/).map((pose) => POSES[pose]),
    group: groups.split(/\s+/)[0],
    alike: groups.split(/\s+/),
    themes: themes.split(/\s+/),
    rendered: source === 'rendered',
  });
}

/** The row for `icon`, or an error that names it. */
export function entry(icon) {
  const row = CATALOGUE.get(icon);
  if (!row) throw new Error(`"${icon}" is not in the catalogue of findable things`);
  return row;
}

/** Scene themes whose rows were gathered under a shorter name. */
const GATHERED_AS = { 'roof space': 'attic', 'pumpkin field': 'field', windmill: 'mill' };

/** Every row that belongs to `theme`. */
export const belongingTo = (theme) => {
  const names = [theme, GATHERED_AS[theme]];
  return [...CATALOGUE.values()].filter((row) => names.some((name) => row.themes.includes(name)));
};

// Where a thing is out of its world: a television in a castle's treasury, a roller skate on the sea floor. Each
// list names pictures; a place's rule forbids some lists, or takes only what it names.
const list = (text) => new Set(text.trim().split(/\s+/));

/** What runs on electricity or is made of plastic, and the toys and sports of the last hundred years. */
const ELECTRIC_AGE = list(`
  television floppy-disk videocassette radio telephone camera movie-camera film-projector film-frames clapper-board
  light-bulb battery electric-plug flashlight racing-car rocket robot airplane helicopter fire-engine bus tractor
  kick-scooter skateboard roller-skate water-pistol beverage-box bento-box sunglasses goggles diving-mask stopwatch
  soccer-ball volleyball basketball rugby-football baseball flying-disc tennis ping-pong badminton crayon eraser
  party-popper nail-polish lotion-bottle adhesive-bandage baby-bottle running-shoe briefs shower bikini
  one-piece-swimsuit thong-sandal jeans t-shirt shorts billed-cap plunger video-game joystick
`);

/** What the factories of the last two hundred years first made: tins, alarm clocks, paper money, safety pins. */
const MACHINE_AGE = list(`
  canned-food alarm-clock dollar-banknote slot-machine closed-mailbox-with-raised-flag postbox safety-pin light-bulb
  mouse-trap gear nut-and-bolt magnet wrench toolbox clamp high-heeled-shoe teddy-bear yo-yo puzzle-piece newspaper
  rolled-up-newspaper ticket calendar chocolate-bar candy cupcake doughnut hot-dog french-fries popcorn ice-cream
  soft-ice-cream shaved-ice lollipop tropical-drink cup-with-straw wastebasket roll-of-paper graduation-cap
  military-helmet necktie briefcase luggage handbag clutch-bag backpack spiral-notepad notebook memo label clipboard
  firecracker boxing-glove cricket-game ice-hockey
`);

/**
 * What the wild and its ruins never held: a traveller's kit of today, and the things of a house, a club or a stage
 * that a player takes for litter left by a tourist (a wine glass, a trophy, a ring and coins on a temple step).
 */
const NOT_WILD = list(`
  camera billed-cap backpack hiking-boot flashlight sunglasses spiral-notepad notebook bento-box wine-glass pencil
  fountain-pen trophy telescope ring coin performing-arts
`);

/** What an explorer of the lost city wears and carries, and may drop there: a cap, a boot, a lamp. */
const EXPLORER = list(`
  billed-cap hiking-boot flashlight
`);

/**
 * What a sailing ship could leave on the sea floor that the water has not taken, beside what lives there: her gear,
 * her crew's boots, axe, dice and chessmen, her navigator's globe and her surgeon's flask, her cargo, a merchant's
 * scales and abacus, a horseshoe and a sealed pot of honey from her hold, and her treasure; not the table, the
 * kitchen and the dressing-table of a house, though a passenger's hand mirror is among her treasure.
 */
const WRECK = list(`
  skull crown old-key key locked chains link bell compass telescope hourglass-done dagger crossed-swords
  bottle-with-popping-cork rock knot diya-lamp nazar-amulet gem-stone coin ring wood bone hook sponge jar anchor
  treasure-chest trident-emblem 1st-place-medal 3rd-place-medal military-medal amphora turtle bomb money-bag trumpet
  magnifying-glass-tilted-left ring-buoy skull-and-crossbones pirate-flag broken-chain locked-with-key hiking-boot
  balance-scale game-die chess-pawn fishing-pole funeral-urn axe abacus horseshoe
  globe-showing-europe-africa alembic mirror honey-pot
`);

/** The table, the kitchen and the dressing-table of a house, which no wreck scatters on the sand. */
const HOUSEWARE = list(`
  tumbler-glass fork-and-knife wine-glass beer-mug spoon kitchen-knife teapot teacup-without-handle bowl-with-spoon
  bucket scissors glasses trophy accordion roller-skate
`);

/**
 * What a house or a nursery keeps that a player takes for a traveller's litter on the jungle floor: a tea set and a
 * fan, a toy elephant and a toy dragon, a bag of kitchen beans and a soldier's medal.
 */
const HOUSE_IN_THE_WILD = list(`
  teapot teacup-without-handle folding-hand-fan elephant dragon beans military-medal
`);

/** What wants the damp, or a party, and is never found in a desert town's empty streets: a toadstool, a snail, a gift. */
const NOT_DESERT = list(`
  mushroom brown-mushroom snail wrapped-gift
`);

/** What a cartoon draws to be funny, and that looks like a sticker in a painted world: the ghost. */
const CARTOON = list(`
  ghost
`);

/**
 * The rule of each place that has one, by theme: `forbids` lists of things it can't hold, being of a later age (less
 * those it `allows`), `strays` lists of things that do not belong there whatever their age, or `only` the things it
 * can (with the rows of its `themes`), and how the message names it.
 */
const WORLDS = {
  sea: {
    where: 'on the sea floor',
    only: WRECK,
    themes: ['sea'],
    forbids: [ELECTRIC_AGE, MACHINE_AGE],
    strays: [HOUSEWARE],
  },
  ship: { where: 'aboard a sailing ship', forbids: [ELECTRIC_AGE, MACHINE_AGE] },
  vault: {
    where: "in a castle's treasure room",
    forbids: [ELECTRIC_AGE, MACHINE_AGE],
    // A card game, the kitchen's salt and a traveller's eye charm are no one's treasure.
    strays: [CARTOON, list('joker flower-playing-cards salt nazar-amulet')],
  },
  town: { where: 'in a walled town', forbids: [ELECTRIC_AGE, MACHINE_AGE] },
  lostcity: { where: 'in a lost city', forbids: [ELECTRIC_AGE, MACHINE_AGE, NOT_WILD], allows: EXPLORER },
  jungle: { where: 'in the jungle', forbids: [ELECTRIC_AGE, MACHINE_AGE, NOT_WILD], strays: [HOUSE_IN_THE_WILD] },
  ghosttown: { where: 'in a frontier town', forbids: [ELECTRIC_AGE], strays: [NOT_DESERT] },
  ghosthouse: { where: 'in a frontier house', forbids: [ELECTRIC_AGE] },
  towngate: { where: "at a frontier town's gate", forbids: [ELECTRIC_AGE], strays: [CARTOON] },
  // What is worn in the bedroom and the bathroom has no place among the pans.
  house: { where: 'in a farm kitchen', strays: [list('socks flat-shoe soap')] },
  // What a child carries to school and a pie from the larder are not left in a pumpkin patch.
  'pumpkin field': { where: 'in a pumpkin field', strays: [list('backpack baseball closed-book pie')] },
};

/** Whether the row's word names more than one, as "sunglasses" and "socks" do, and "salt" and "a spoon" do not. */
const many = (row) => row.word === row.plural && /s$/.test(row.word);
/** The row's word as a sentence begins with it: "a spoon", "an owl", "sunglasses", "salt". */
const named = (row) => (row.word === row.plural ? row.word : `${/^[aeiou]/.test(row.word) ? 'an' : 'a'} ${row.word}`);

/** Why `icon` is out of place in a scene of `theme`, or null when it belongs there. */
export function outOfWorld(icon, theme) {
  const world = WORLDS[theme];
  if (!world) return null;
  const row = entry(icon);
  const alien =
    world.strays?.some((things) => things.has(icon)) ||
    (world.only && !world.only.has(icon) && !world.themes.some((own) => row.themes.includes(own)));
  if (alien) return `${named(row)} ${many(row) ? 'do' : 'does'} not belong ${world.where}`;
  if (world.allows?.has(icon)) return null;
  if (world.forbids?.some((things) => things.has(icon)))
    return `${named(row)} ${many(row) ? 'are out of their' : 'is out of its'} time ${world.where}`;
  return null;
}
